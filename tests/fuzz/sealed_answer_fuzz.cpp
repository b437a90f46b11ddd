// The sealed-answer road: Base64, unsealing, the JSON inside and the answer record made of it.
// The first byte chooses whether the input is the answer's outer text (its "p1"/"p2" unsealed
// as the session does) or the plain JSON sealed first, so that the inner stages see real JSON.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/Dictionary.h"
#include "engine/device/JsonReader.h"
#include "services/HttpManagerResponse.h"
#include "services/N_QZ.h"

namespace {
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

std::string member(engine::JsonNode* node, const char* name) {
    const char* s = node ? node->memberString(name, "") : "";
    return s ? s : "";
}

void answerRecord(const std::string& plain) {
    engine::JsonNode* node = engine::JsonReader::parse(plain);
    HttpManagerResponse* answer = HttpManagerResponse::create("fuzz", nullptr, nullptr);
    answer->setStatus(200);
    answer->setJson(node);
    answer->setJsonRoot(node);  // the answer owns the tree from here
    if (engine::JsonNode* json = answer->getJson()) {
        member(json, "result");
        member(json, "code");
        if (engine::Dictionary* d = answer->getDictionary()) d->count();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::tempDir();
    if (size == 0) return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        engine::JsonNode* outer = engine::JsonReader::parse(input);
        const std::string p1 = member(outer, "p1"), p2 = member(outer, "p2");
        if (outer) engine::JsonReader::dispose(outer);
        std::string t, plain;
        N_QZ::decParam(t, p1, kKey);
        N_QZ::decParam(plain, p2, kKey + t);
        answerRecord(plain);
        std::string bytes;
        N_QZ::base64Decode(bytes, input);
    } else {
        std::string sealed, md5, plain;
        N_QZ::encParam2(sealed, input, kKey);
        N_QZ::md5(md5, kKey);
        N_QZ::decParam(plain, sealed, md5);
        // Unsealing cuts the fill at the first NUL or by a final count below 32, so a text
        // (as JSON requests are) without NUL that ends in a printable byte comes back whole.
        const bool textLike = input.find('\0') == std::string::npos &&
                              (input.empty() || static_cast<unsigned char>(input.back()) >= 32);
        if (textLike && plain != input) std::abort();
        answerRecord(plain);
    }
    fuzzsupport::endFrame();
    return 0;
}
