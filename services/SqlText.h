#pragma once
// Checks for the names that callers splice into statements (tables, columns, sort orders).
// Anything that is not a plain name is refused, so no stored setting or server value can
// change what a statement does; values always travel as bound parameters.
#include <string>

class SqlText {
public:
    // A name of letters, digits and underscores, not starting with a digit.
    static bool isName(const std::string& text);
    // A name, or two names joined by a point (table.column).
    static bool isColumn(const std::string& text);
    // Columns separated by commas; each but the last may carry ASC or DESC
    // ("u_unitbox.is_using DESC, u_unitbox.level"). The last gets its direction from the caller.
    static bool isSortColumn(const std::string& text);
    // "ASC" or "DESC".
    static bool isDirection(const std::string& text);
    // Plain names stand as they are; anything else is quoted as an identifier.
    static std::string columnName(const std::string& key);
    // Double quotes around the text, inner double quotes doubled.
    static std::string quoteIdentifier(const std::string& text);
    // Single quotes around the text, inner single quotes doubled.
    static std::string quoteLiteral(const std::string& text);
    // A comma-separated list of quoted text literals or decimal numbers, and nothing else.
    static bool isLiteralList(const std::string& text);
    // A comma-separated list of columns (plain or table.column).
    static bool isColumnList(const std::string& text);
};
