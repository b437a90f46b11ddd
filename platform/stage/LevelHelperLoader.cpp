/*
 * Turns a text description into retained layers and batches, with sprites as children of their
 * batches. The constructor reads the file and passes its text to parse(), which handles one line
 * at a time and looks up earlier names through the same lookups callers use. Nothing is shown
 * until addObjectsWithoutPhysics() attaches the results to a parent. The custom-class factory is
 * shared by all loaders and has to be set before parsing, since sprites get their custom objects
 * while their line is read.
 */
#include "stage/LevelHelperLoader.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/SpriteFrameCache.h"
#include "stage/LHBatch.h"
#include "stage/LHDictionary.h"
#include "stage/LHLayer.h"
#include "stage/LHSprite.h"

namespace {
// Built on first use, so the factory can be set even while other static objects are being
// initialised.
LevelHelperLoader::Factory& factorySlot() {
    static LevelHelperLoader::Factory factory;
    return factory;
}

// The whole word must be a number: "12" passes, while "12px" fails because the conversion stops
// before the end of the word.
bool number(const std::string& word, float& out) {
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return end && end != word.c_str() && *end == '\0';
}
}  // namespace

void LevelHelperLoader::setCustomClassFactory(Factory factory) { factorySlot() = std::move(factory); }

LevelHelperLoader::LevelHelperLoader(const std::string& file) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    const std::string path = fu->fullPathForFilename(file);
    if (file.empty() || !fu->getFileData(path, bytes)) {
        m_errors.push_back("cannot read " + file);
        engine::log("stage loader: cannot read %s", file.c_str());
        return;
    }
    // Loaded means that the file could be read; lines that fail to parse leave this true and show
    // up in the errors instead.
    m_loaded = true;
    if (!parse(std::string(bytes.begin(), bytes.end())))
        for (const std::string& e : m_errors) engine::log("stage loader: %s: %s", file.c_str(), e.c_str());
}

// The release balances the retain made in parse(). Sprites are not released here, as they belong
// to their batches.
LevelHelperLoader::~LevelHelperLoader() {
    for (LHBatch* b : m_batches) {
        b->removeFromParentAndCleanup(true);
        b->release();
    }
    for (LHLayer* l : m_layers) {
        l->removeFromParentAndCleanup(true);
        l->release();
    }
}

bool LevelHelperLoader::parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    bool ok = true;
    while (std::getline(lines, line)) {
        ++lineNo;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string word; in >> word;) w.push_back(word);
        if (w.empty()) continue;
        float a = 0, b = 0, c = 0, d = 0;
        bool good = false;
        // A line with a known first word but a wrong word count, a bad number or a repeated layer
        // or batch name matches no branch, so it ends up reported as an error.
        if (w[0] == "world" && w.size() == 3 && number(w[1], a) && number(w[2], b) && a >= 0 && b >= 0) {
            m_worldSize = engine::Size(a, b);
            good = true;
        } else if (w[0] == "layer" && w.size() == 3 && number(w[2], a) && !layerWithUniqueName(w[1])) {
            LHLayer* l = LHLayer::create(w[1]);
            l->setZOrder(static_cast<int>(a));
            l->retain();
            m_layers.push_back(l);
            good = true;
        } else if (w[0] == "batch" && w.size() == 4 && number(w[2], a) && !batchWithUniqueName(w[1])) {
            LHBatch* bt = LHBatch::create(w[1], w[3] == "-" ? "" : w[3]);
            bt->setZOrder(static_cast<int>(a));
            bt->retain();
            m_batches.push_back(bt);
            good = true;
        } else if (w[0] == "sprite" && w.size() >= 7 && number(w[3], a) && number(w[4], b) && number(w[5], c) &&
                   number(w[6], d) && c >= 0 && d >= 0) {
            LHBatch* bt = batchWithUniqueName(w[1]);
            size_t i = 7;
            std::string frame;
            // The index moves past the word while it is compared, so w[i - 1] is that same word. A
            // missing frame leaves the index on "class".
            if (i < w.size() && w[i] != "class") frame = w[i++] == "-" ? "" : w[i - 1];
            std::string cls;
            good = bt != nullptr;
            if (good && i < w.size()) {
                // From "class" on, words come in pairs. "class Tower hp 5" has four words and
                // passes; "class Tower hp" has three, so the key without a value rejects the line.
                good = w[i] == "class" && i + 1 < w.size() && (w.size() - i) % 2 == 0;
                if (good) cls = w[i + 1];
                i += 2;
            }
            if (good) {
                LHSprite* s = LHSprite::create(w[2]);
                if (!frame.empty())
                    if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
                        s->setDisplayFrame(f);
                // Set after the frame, so that the size given in the line is the one that stands.
                s->setContentSize(engine::Size(c, d));
                s->setPosition(engine::Point(a, b));
                if (!cls.empty() && factorySlot()) {
                    if (LHAbstractClass* info = factorySlot()(cls)) {
                        LHDictionary* props = LHDictionary::create();
                        for (; i + 1 < w.size(); i += 2) props->setObject(engine::String::create(w[i + 1]), w[i]);
                        info->setPropertiesFromDictionary(props);
                        // From here the sprite owns the custom object and deletes it.
                        s->setUserInfo(info);
                    }
                }
                bt->addChild(s);
            }
        }
        if (!good) {
            ok = false;
            m_errors.push_back("line " + std::to_string(lineNo) + ": " + line);
        }
    }
    return ok;
}

void LevelHelperLoader::addObjectsWithoutPhysics(engine::Node* parent) {
    // The first parent is remembered and closes this method for good, since the nodes can't be
    // added to a second parent.
    if (!parent || m_parent) return;
    m_parent = parent;
    for (LHLayer* l : m_layers) parent->addChild(l, l->getZOrder());
    for (LHBatch* b : m_batches) parent->addChild(b, b->getZOrder());
}

LHLayer* LevelHelperLoader::layerWithUniqueName(const std::string& name) const {
    for (LHLayer* l : m_layers)
        if (l->getUniqueName() == name) return l;
    return nullptr;
}

LHBatch* LevelHelperLoader::batchWithUniqueName(const std::string& name) const {
    for (LHBatch* b : m_batches)
        if (b->getUniqueName() == name) return b;
    return nullptr;
}

LHSprite* LevelHelperLoader::spriteWithUniqueName(const std::string& name) const {
    // Sprite names are not checked for repeats, so the first match in batch order wins.
    for (LHBatch* b : m_batches)
        for (LHSprite* s : b->allSprites())
            if (s->getUniqueName() == name) return s;
    return nullptr;
}
