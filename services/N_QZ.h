#pragma once
// Codecs of the server protocol and the stored files: Base64, URL encoding, MD5 hex,
// AES-256-CBC sealing of parameters, and the thousands separator for numbers on screen.
// Every std::string is a byte container; results replace the contents of `out`.
// Nothing here fails: bad input gives meaningless output.
#include <string>

namespace N_QZ {

// Standard alphabet with "=" fill; with lineBreaks, CR LF after every 64 characters when more follow.
void base64Encode(std::string& out, const std::string& input, bool lineBreaks);
// Bytes outside the alphabet (CR, LF, "=", blanks, bytes >= 0x80) are skipped.
void base64Decode(std::string& out, const std::string& input);
// Letters, digits, ".", "-" and "_" are kept; every other byte becomes %XX (upper-case hex).
void urlEnc(std::string& out, const std::string& input);
// 32 lower-case hex characters.
void md5(std::string& out, const std::string& input);

// Seals with the MD5 hex text of `key` as the 32 key bytes; Base64 with line breaks.
void encParam2(std::string& out, const std::string& plain, const std::string& key);
// urlEnc of encParam2.
void encParam(std::string& out, const std::string& plain, const std::string& key);
// urlEnc of base64Encode(bytes, true).
void base64EncParam(std::string& out, const std::string& bytes);
// Unseals with `key` itself (cut or zero-filled to 32 bytes), so what encParam2 sealed with k
// is unsealed with the md5 text of k. A trailing partial block is ignored.
void decParam(std::string& out, const std::string& sealed, const std::string& key);

// "1234567" -> "1,234,567". A leading "-" is kept in front of the digits.
void numberFormat(std::string& out, const char* digits);
std::string intNumberFormat(int value);

}  // namespace N_QZ
