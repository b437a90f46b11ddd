/*
 * Converts engine objects to plain C++ values by trying the concrete types in turn with
 * dynamic_cast and falling back to an empty or zero result. The dictionary overloads of text,
 * intOf and int64Of guard against a null row, look up the key and leave the conversion to the
 * object forms. floatOf and boolOf treat texts themselves and pass other numbers to doubleOf and
 * intOf. No state is kept, and first() hands out a row without retaining it, so the row is valid
 * only while something else, usually its array, holds it.
 */
#include "model/RowValue.h"

#include <cstdlib>
#include <limits>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/NumberText.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"

namespace {

// Casting a double outside the int range is undefined in C++, so the limits are tested before the
// cast. 3e9 becomes 2147483647, -3e9 becomes -2147483648, and 7.9 is cut to 7.
int clampToInt(double v) {
    // NaN is the only value unequal to itself. Both range tests below are false for it, so without
    // this line it would reach the cast.
    if (v != v) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

// Tests presence only: a key that holds an empty text counts as present.
bool RowValue::has(const engine::Dictionary* row, const std::string& key) {
    return row && row->objectForKey(key) != nullptr;
}

std::string RowValue::textOf(const engine::Object* value) {
    if (!value) return "";
    if (auto* s = dynamic_cast<const engine::String*>(value)) return s->str();
    if (auto* i = dynamic_cast<const engine::Integer*>(value)) return std::to_string(i->getValue());
    if (auto* d = dynamic_cast<const engine::Double*>(value)) return engine::NumberText::fromDouble(d->getValue());
    if (auto* f = dynamic_cast<const engine::Float*>(value)) return engine::NumberText::fromFloat(f->getValue());
    if (auto* b = dynamic_cast<const engine::Bool*>(value)) return b->getValue() ? "1" : "0";
    return "";
}

std::string RowValue::text(const engine::Dictionary* row, const std::string& key) {
    return row ? textOf(row->objectForKey(key)) : std::string();
}

int RowValue::intOf(const engine::Object* value) {
    if (!value) return 0;
    if (auto* s = dynamic_cast<const engine::String*>(value)) return s->intValue();
    if (auto* i = dynamic_cast<const engine::Integer*>(value)) return i->getValue();
    if (auto* d = dynamic_cast<const engine::Double*>(value)) return clampToInt(d->getValue());
    if (auto* f = dynamic_cast<const engine::Float*>(value)) return clampToInt(f->getValue());
    if (auto* b = dynamic_cast<const engine::Bool*>(value)) return b->getValue() ? 1 : 0;
    return 0;
}

int RowValue::intOf(const engine::Dictionary* row, const std::string& key) {
    return row ? intOf(row->objectForKey(key)) : 0;
}

long long RowValue::int64Of(const engine::Object* value) {
    if (!value) return 0;
    if (auto* s = dynamic_cast<const engine::String*>(value)) return std::strtoll(s->getCString(), nullptr, 10);
    // Doubles are handled before the fallback to intOf, which would clamp them: 5000000000 stays
    // whole here but would come back as 2147483647. Floats do take the fallback and keep the int
    // limits.
    if (auto* d = dynamic_cast<const engine::Double*>(value)) {
        const double v = d->getValue();
        // Both bounds lie just inside the 64-bit range, which keeps the cast defined. Unlike
        // clampToInt, a value beyond them gives 0 and not the nearest limit.
        return v > -9.2e18 && v < 9.2e18 ? static_cast<long long>(v) : 0;  // NaN and overflow read as 0
    }
    return intOf(value);
}

long long RowValue::int64Of(const engine::Dictionary* row, const std::string& key) {
    return row ? int64Of(row->objectForKey(key)) : 0;
}

double RowValue::doubleOf(const engine::Dictionary* row, const std::string& key) {
    const engine::Object* value = row ? row->objectForKey(key) : nullptr;
    if (!value) return 0.0;
    if (auto* s = dynamic_cast<const engine::String*>(value)) return s->doubleValue();
    if (auto* i = dynamic_cast<const engine::Integer*>(value)) return i->getValue();
    if (auto* d = dynamic_cast<const engine::Double*>(value)) return d->getValue();
    if (auto* f = dynamic_cast<const engine::Float*>(value)) return f->getValue();
    if (auto* b = dynamic_cast<const engine::Bool*>(value)) return b->getValue() ? 1.0 : 0.0;
    return 0.0;
}

float RowValue::floatOf(const engine::Dictionary* row, const std::string& key) {
    const engine::Object* value = row ? row->objectForKey(key) : nullptr;
    // A null value fails this cast and falls through to doubleOf, which returns 0 for it.
    if (auto* s = dynamic_cast<const engine::String*>(value)) return s->floatValue();
    return static_cast<float>(doubleOf(row, key));
}

bool RowValue::boolOf(const engine::Dictionary* row, const std::string& key) {
    const engine::Object* value = row ? row->objectForKey(key) : nullptr;
    if (!value) return false;
    if (auto* s = dynamic_cast<const engine::String*>(value)) return s->boolValue();
    if (auto* b = dynamic_cast<const engine::Bool*>(value)) return b->getValue();
    // Numbers are cut to an int first, so 0.5 reads as false and 1.5 as true.
    return intOf(value) != 0;
}

engine::Dictionary* RowValue::first(engine::Array* rows) {
    if (!rows || rows->count() == 0) return nullptr;
    // The qualified call uses Array's own objectAtIndex, even if the object's class overrides it.
    // An element that is not a dictionary becomes null.
    return dynamic_cast<engine::Dictionary*>(rows->Array::objectAtIndex(0));
}

engine::Object* RowValue::textObject(const std::string& text) { return engine::String::create(text); }
