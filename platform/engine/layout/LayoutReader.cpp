/*
 * Turns the bytes of a layout file into a tree of nodes. A read first parses the top document and,
 * recursively, the sub-files it names, checking that a loader exists for the classes they use;
 * only then does it build nodes, so those errors surface before any node is made. Building goes
 * depth first: the loader makes a node, its properties are converted and handed to the loader's
 * handlers, and timelines, members, custom properties, children and listeners follow. Failures are
 * thrown from any depth and caught in read(), which resets the state and returns null. That state
 * belongs to one read at a time, so a nested read on the same reader is refused.
 */
#include "engine/layout/LayoutReader.h"

#include <climits>
#include <cstdlib>

#include <algorithm>

#include "engine/base/Data.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/layout/LayoutFileNode.h"
#include "engine/layout/LayoutFileReader.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeBinding.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutNodeLoaderListener.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/layout/LayoutUnits.h"

namespace engine {

// One parsed layout file. m_documents owns these through unique_ptr, so the plain pointers in
// subFiles and m_byPath stay valid while that vector grows. Several documents may point to the
// same sub-file.
struct LayoutReader::Document {
    std::string path;    // resolved; empty for bytes
    std::string folder;  // of the path, with its "/"; empty when none
    std::string label;   // for messages
    LayoutDocumentView view;
    // By the name the document gives them.
    std::map<std::string, Document*> subFiles;
};

// What the nodes of one document share while it is being built. A sub-file gets its own Scope, so
// "document root" there means the sub-file's root, while the owner stays the same for the whole
// read. The root is null until the first node has been made.
struct LayoutReader::Scope {
    Document* doc;
    LayoutAnimationManager* manager;
    LayoutNodeBinding* binding;
    Node* root;
    Size containerSize;
};

namespace {

struct Failure {
    std::string message;
    std::string file;  // the layout file at fault: the one that failed, or one that names a sub-file not there
};

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction is unsigned and would wrap for a string
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // Keeps the slash so that a file name can be appended directly: "ui/shop/Main.ccbi" gives
    // "ui/shop/", and "Main.ccbi" gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The same file reached by two spellings is one file.
std::string identity(const std::string& path) {
    if (path.empty()) return path;
    char buf[PATH_MAX];
    // When realpath cannot resolve the path, the spelling itself serves as the identity.
    return realpath(path.c_str(), buf) ? std::string(buf) : path;
}

// True for an empty name, an absolute one, or one with a ".." component. Whole components are
// compared, so "a/../b" is refused while "a..b/c" passes.
bool climbsOut(const std::string& name) {
    if (name.empty() || name[0] == '/') return true;
    size_t start = 0;
    // The bound is inclusive so that an empty last component, as in "a/", is still visited; start
    // then moves to size + 1 and the loop ends.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

// Clamps instead of wrapping: 300 becomes 255 and -5 becomes 0, where a bare cast would turn 300
// into 44.
unsigned char byteOf(int v) { return static_cast<unsigned char>(std::min(255, std::max(0, v))); }

}  // namespace

LayoutReader::LayoutReader(LayoutNodeLoaderLibrary* library, LayoutMemberVariableAssigner* assigner,
                           LayoutSelectorResolver* resolver, LayoutNodeLoaderListener* listener)
    : m_library(library), m_assigner(assigner), m_resolver(resolver), m_listener(listener) {
    // Only the library is retained. The assigner, resolver and listener are kept as given and must
    // outlive the reads that use them.
    if (m_library) m_library->retain();
}

LayoutReader::~LayoutReader() {
    reset(nullptr);
    safeRelease(m_library);
}

// Returns the reader to its state before a read and sets the new owner. It also drops the
// documents, so it must not run while a build is still using them.
void LayoutReader::reset(Object* owner) {
    m_error.clear();
    m_failedFile.clear();
    m_depth = 0;
    m_currentClass.clear();
    m_owner = owner;
    safeRelease(m_animationManager);
    m_resources.clear();
    m_documents.clear();
    m_byPath.clear();
    // After a normal read no frames are left. A failure in the middle of a node leaves frames
    // behind whose values still carry the reference taken in addCustomProperty().
    for (auto& frame : m_customFrames)
        for (auto& entry : frame) entry.second->release();
    m_customFrames.clear();
}

// Meant to be called by a handler while a node's properties are being applied. The last frame
// belongs to the node being read, even inside a sub-file; with no frame open the call does
// nothing. The reference taken here is released once the node has been offered the value.
void LayoutReader::addCustomProperty(const char* name, LayoutCustomValue* value) {
    if (!name || !value || m_customFrames.empty()) return;
    value->retain();
    m_customFrames.back().emplace_back(name, value);
}

// ---- reading --------------------------------------------------------------------------------

Node* LayoutReader::readNodeGraphFromFile(const char* fileName, Object* owner) {
    // Without an explicit size, the window stands in as the parent of the root, against which
    // percent positions and sizes are worked out.
    return readNodeGraphFromFile(fileName, owner, Director::getInstance()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromFile(const char* fileName, Object* owner, const Size& parentSize) {
    std::string name = fileName ? fileName : "";
    // Appends rather than replaces: "Shop" becomes "Shop.ccbi", but "Shop.ccb" becomes
    // "Shop.ccb.ccbi". Sub-file names are treated differently, see resolveSubFile().
    if (!name.empty() && !endsWith(name, ".ccbi")) name += ".ccbi";
    FileUtils* fu = FileUtils::getInstance();
    const std::string full = fu->fullPathForFilename(name);
    std::vector<unsigned char> bytes;
    if (name.empty() || !fu->getFileData(full, bytes)) {
        // If a read is running, this call came from inside it; a reset here would throw away the
        // documents and custom frames that read still needs, so the call just fails.
        if (m_reading) return nullptr;
        reset(owner);
        m_error = "cannot read layout file '" + name + "'";
        m_failedFile = baseName(name);
        log("LayoutReader: %s", m_error.c_str());
        return nullptr;
    }
    return read(bytes.data(), bytes.size(), full, owner, parentSize);
}

Node* LayoutReader::readNodeGraphFromData(Data* data, Object* owner, const Size& parentSize) {
    // Null data goes on as null bytes and ends as an ordinary "no bytes" failure with the error
    // set.
    return readNodeGraphFromBytes(data ? data->getBytes() : nullptr, data ? data->getSize() : 0, owner, parentSize);
}

Node* LayoutReader::readNodeGraphFromBytes(const unsigned char* bytes, size_t size, Object* owner, const Size& parentSize) {
    return read(bytes, size, "", owner, parentSize);
}

// The single entry for all kinds of input. An empty path means bytes without a file: such a
// document has no folder to search for sub-files and is not entered in m_byPath.
Node* LayoutReader::read(const unsigned char* bytes, size_t size, const std::string& path, Object* owner,
                         const Size& parentSize) {
    // A loader or listener that reads again with this very reader would pull the read apart.
    if (m_reading) {
        log("LayoutReader: a read was started while this reader was reading; refused");
        return nullptr;
    }
    reset(owner);
    m_reading = true;
    Node* root = nullptr;
    try {
        auto top = std::make_unique<Document>();
        top->path = path;
        top->folder = folderOf(path);
        top->label = path.empty() ? "layout bytes" : path;
        std::string error;
        if (!bytes) throw Failure{top->label + ": no bytes", top->path};
        if (!LayoutFileReader::read(bytes, size, top->view, error)) throw Failure{top->label + ": " + error, top->path};
        Document* doc = top.get();
        m_documents.push_back(std::move(top));
        // The stack holds the chain of files being loaded, beginning with the top one, so a
        // sub-file that names the top file again is recognised as a cycle.
        std::vector<std::string> stack{identity(path)};
        if (!path.empty()) m_byPath[stack.back()] = doc;
        // Loads and checks the whole set of documents before the first node is built.
        loadSubFiles(*doc, stack);
        root = buildDocument(*doc, parentSize);
        // buildDocument() left the manager on the root as its user object. It is retained here
        // because the reader keeps it after the read, until the next reset.
        m_animationManager = dynamic_cast<LayoutAnimationManager*>(root->getUserObject());
        if (m_animationManager) m_animationManager->retain();
    } catch (const Failure& failure) {
        // The reset must come before the error is stored, since it clears both error fields. It
        // also drops the custom frames and resources of the abandoned build.
        reset(owner);
        m_error = failure.message;
        m_failedFile = baseName(failure.file);
        log("LayoutReader: %s", m_error.c_str());
        root = nullptr;
    }
    // The documents serve only the build. The owner, resources and animation manager stay until
    // the next reset.
    m_documents.clear();
    m_byPath.clear();
    m_currentClass.clear();
    m_reading = false;
    return root;
}

// ---- the documents of a read ----------------------------------------------------------------

void LayoutReader::checkClasses(const Document& doc) {
    // Depth first, as the nodes are listed.
    for (const auto& node : doc.view.nodes()) {
        const std::string className(doc.view.text(node.className));
        // A reader without a library fails here too, for the first node listed, which is why
        // buildNode() can use m_library without a null test.
        if (!m_library || !m_library->getCCNodeLoader(className))
            throw Failure{doc.label + ": no node loader for class '" + className + "'", doc.path};
    }
}

// Replaces the extension with ".ccbi" and tries the file utilities' search first, then the
// referrer's folder with the full name, then that folder with the bare file name. For
// "parts/Row.ccb" named in "ui/Main.ccbi" that means "parts/Row.ccbi", "ui/parts/Row.ccbi" and
// "ui/Row.ccbi", and the first that exists wins.
std::string LayoutReader::resolveSubFile(const Document& referrer, const std::string& name) {
    if (climbsOut(name))
        throw Failure{referrer.label + ": sub-file name '" + name + "' leaves the layout folders", referrer.path};
    std::string file = name;
    const size_t dot = file.find_last_of('.');
    const size_t slash = file.find_last_of('/');
    // A dot counts as the start of an extension only after the last slash; "ui.v2/Row" keeps its
    // folder name and becomes "ui.v2/Row.ccbi".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) file.erase(dot);
    file += ".ccbi";
    FileUtils* fu = FileUtils::getInstance();
    std::string found = fu->fullPathForFilename(file);
    if (fu->isFileExist(found)) return found;
    if (!referrer.folder.empty()) {
        if (fu->isFileExist(referrer.folder + file)) return referrer.folder + file;
        const std::string bare = referrer.folder + baseName(file);
        if (fu->isFileExist(bare)) return bare;
    }
    // Reports the missing file, not the referrer, as the one that failed.
    throw Failure{referrer.label + ": sub-file '" + name + "' not found", file};
}

// Loads what this document names, then recurses into each newly loaded file. The stack is the path
// from the top file to this one, which is what tells a real cycle from a file that is merely used
// twice.
void LayoutReader::loadSubFiles(Document& doc, std::vector<std::string>& stack) {
    checkClasses(doc);
    const auto& nodes = doc.view.nodes();
    std::vector<uint32_t> pending{0};
    while (!pending.empty()) {
        const LayoutDocumentView::Node& node = nodes[pending.back()];
        uint32_t child = pending.back() + 1;
        pending.pop_back();
        // Nodes are listed parent first, and end is the index just past a node's subtree. If node
        // 0 has two children and the first spans 1 and 2, its end is 3, so 1 and then 3 are
        // pushed.
        for (uint32_t i = 0; i < node.childCount; ++i, child = nodes[child].end) pending.push_back(child);
        // Regular and custom properties share one index range, the custom ones following the
        // regular ones.
        for (uint32_t i = 0; i < node.propertyCount + node.customCount; ++i) {
                const LayoutDocumentView::Property& p = doc.view.property(node, i);
                // Must skip the same properties as applyProperty(), which also ignores
                // desktop-only ones. A sub-file wanted just on the desktop may therefore be
                // absent.
                if (p.type != LayoutProperty::kCCBFile || p.platform == LayoutProperty::kDesktop) continue;
                const std::string name = doc.view.value(p).strings[0];
                if (name.empty() || doc.subFiles.count(name)) continue;
                const std::string path = resolveSubFile(doc, name);
                const std::string key = identity(path);
                // This test has to come before the m_byPath lookup: a file still being loaded is
                // in both, and linking it there would let the cycle through to the build.
                if (std::find(stack.begin(), stack.end(), key) != stack.end()) {
                    std::string chain;
                    // Lists the loop from the repeated file on. With Main, A and B on the stack
                    // and B naming A, the chain reads "A.ccbi -> B.ccbi -> A.ccbi", leaving out
                    // Main.
                    for (auto it = std::find(stack.begin(), stack.end(), key); it != stack.end(); ++it)
                        chain += baseName(*it) + " -> ";
                    throw Failure{doc.label + ": sub-files include each other (" + chain + baseName(key) + ")", doc.path};
                }
                auto known = m_byPath.find(key);
                if (known != m_byPath.end()) {
                    // Already parsed through another reference, so it is shared; the build still
                    // makes separate nodes for each use.
                    doc.subFiles[name] = known->second;
                    continue;
                }
                // The stack includes the top file, so the limit counts files in the chain and not
                // just the inclusions.
                if (static_cast<int>(stack.size()) >= kMaxSubFileDepth)
                    throw Failure{doc.label + ": sub-files nested too deeply at '" + name + "'", doc.path};
                auto sub = std::make_unique<Document>();
                sub->path = path;
                sub->folder = folderOf(path);
                sub->label = path;
                std::vector<unsigned char> bytes;
                std::string error;
                if (!FileUtils::getInstance()->getFileData(path, bytes))
                    throw Failure{doc.label + ": cannot read sub-file '" + path + "'", path};
                if (!LayoutFileReader::read(std::move(bytes), sub->view, error)) throw Failure{path + ": " + error, path};
                Document* loaded = sub.get();
                m_documents.push_back(std::move(sub));
                m_byPath[key] = loaded;
                doc.subFiles[name] = loaded;
                stack.push_back(key);
                loadSubFiles(*loaded, stack);
                stack.pop_back();
            }
    }
}

// ---- building -------------------------------------------------------------------------------

Node* LayoutReader::buildDocument(Document& doc, const Size& containerSize) {
    // Builds one document, top or sub-file, with its own animation manager. The manager gets its
    // sequences and binding before the nodes, because buildNode() registers timelines with it as
    // it goes.
    LayoutAnimationManager* manager = LayoutAnimationManager::create();
    manager->setResolutionScale(m_resolutionScale);
    const std::vector<LayoutSequence> sequences = doc.view.sequences();
    manager->setSequences(sequences, doc.view.autoPlaySequenceId());
    auto binding = std::make_unique<LayoutNodeBinding>(manager, containerSize);
    // The plain binding pointer is taken before ownership moves to the manager on the next line;
    // it remains valid because only the unique_ptr moves.
    Scope scope{&doc, manager, binding.get(), nullptr, containerSize};
    manager->adoptBinding(std::move(binding));

    Node* root = buildNode(scope, 0, nullptr);
    root->setUserObject(manager);

    // Callback points: resolved once per target and name, now that root and members are in place.
    for (const auto& seq : sequences)
        for (const auto& cb : seq.callbacks) {
            // Several sequences may fire the same callback; one lookup per target and name is
            // enough.
            if (scope.binding->hasCallback(cb.target, cb.name)) continue;
            Object* target = cb.target == LayoutNode::kDocumentRoot ? root
                             : cb.target == LayoutNode::kOwner      ? m_owner
                                                                    : nullptr;
            SEL_CallFuncN selector = nullptr;
            if (target) {
                // The target is asked first, and the reader's resolver steps in only when the
                // target gives no selector. A missing target leaves the selector null.
                if (auto* r = dynamic_cast<LayoutSelectorResolver*>(target))
                    selector = r->onResolveCCBCCCallFuncSelector(target, cb.name.c_str());
                if (!selector && m_resolver) selector = m_resolver->onResolveCCBCCCallFuncSelector(target, cb.name.c_str());
            }
            scope.binding->setCallback(cb.target, cb.name, target, selector);
        }

    // An id of -1 means nothing plays by itself. Starting comes last, so that the nodes, members
    // and callbacks the sequence may touch are there.
    if (doc.view.autoPlaySequenceId() != -1) manager->runAnimationsForSequenceIdTweenDuration(doc.view.autoPlaySequenceId(), 0);
    return root;
}

// Requests the pictures named by sprite frame keyframes and ignores the results, so the lookup
// happens during the read and not first when a timeline reaches the keyframe.
void LayoutReader::preloadKeyframeFrames(const std::vector<LayoutNodeSequence>& sequences) {
    for (const auto& ns : sequences)
        for (const auto& ap : ns.properties)
            if (ap.type == LayoutProperty::kSpriteFrame)
                for (const auto& kf : ap.keyframes) m_resources.spriteFrame(kf.value.strings[0], kf.value.strings[1]);
}

// Builds the node at the index with its whole subtree and returns it without adding it to the
// parent. The result can differ from what the loader made: a sub-file placeholder is exchanged for
// the sub-file's root halfway through, and the later steps act on that root.
Node* LayoutReader::buildNode(Scope& scope, uint32_t index, Node* parent) {
    const LayoutDocumentView& view = scope.doc->view;
    const LayoutDocumentView::Node& layoutNode = view.nodes()[index];
    const std::string className(view.text(layoutNode.className));
    // m_depth runs on through buildDocument(), so the limit covers the combined tree and not each
    // file alone.
    if (m_depth >= kMaxTreeDepth) throw Failure{scope.doc->label + ": node tree nested too deeply with its sub-files", scope.doc->path};
    // Lowers the depth on leaving the function, also when a Failure is thrown.
    struct Deeper {
        int& depth;
        explicit Deeper(int& d) : depth(d) { ++depth; }
        ~Deeper() { --depth; }
    } deeper(m_depth);
    LayoutNodeLoader* loader = m_library->getCCNodeLoader(className);
    if (!loader) throw Failure{scope.doc->label + ": no node loader for class '" + className + "'", scope.doc->path};
    m_currentClass = className;
    Node* node = loader->createCCNode(parent, this);
    if (!node) throw Failure{scope.doc->label + ": the loader of class '" + className + "' made no node", scope.doc->path};
    // The first node made is the document's root. It is recorded before its properties are
    // applied, so that a selector on the root itself can already target the document root.
    if (!scope.root) {
        scope.root = node;
        scope.manager->setRootNode(node);
    }
    std::vector<LayoutNodeSequence> sequences = view.nodeSequences(layoutNode);
    preloadKeyframeFrames(sequences);

    // Each node gets its own frame because a sub-file property builds an entire tree inside
    // applyProperty(); those nodes push and pop frames above this one.
    m_customFrames.emplace_back();
    // Regular properties, then custom ones, as listed.
    for (uint32_t i = 0; i < layoutNode.propertyCount + layoutNode.customCount; ++i)
        applyProperty(scope, loader, node, parent, view.decode(view.property(layoutNode, i)));
    std::vector<std::pair<std::string, LayoutCustomValue*>> custom = std::move(m_customFrames.back());
    m_customFrames.pop_back();

    // A sub-file's root stands where its placeholder was.
    bool placeholder = false;
    if (auto* file = dynamic_cast<LayoutFileNode*>(node)) {
        if (Node* embedded = file->getFileRoot()) {
            // What the placeholder sets wins; what it leaves out stays as the sub-file has it.
            if (view.propertyNamed(layoutNode, "position")) embedded->setPosition(file->getPosition());
            if (view.propertyNamed(layoutNode, "rotation")) embedded->setRotation(file->getRotation());
            if (view.propertyNamed(layoutNode, "scale")) {
                embedded->setScaleX(file->getScaleX());
                embedded->setScaleY(file->getScaleY());
            }
            if (view.propertyNamed(layoutNode, "tag")) embedded->setTag(file->getTag());
            if (view.propertyNamed(layoutNode, "visible")) embedded->setVisible(file->isVisible());
            // Clearing the file root may drop the placeholder's reference. The extra retain
            // carries the embedded node over that moment, and the autorelease leaves it alive
            // until a parent or the caller takes it.
            embedded->retain();
            file->setFileRoot(nullptr);
            embedded->autorelease();
            // The placeholder can be the root of its own document; member targets and later
            // selectors must then see the node that replaces it.
            if (scope.root == node) {
                scope.root = embedded;
                scope.manager->setRootNode(embedded);
            }
            node = embedded;
            placeholder = true;
        }
    }
    if (!sequences.empty()) {
        // The timelines keep what they animate, with the node's own values as their bases.
        LayoutNode animated;
        animated.sequences = std::move(sequences);
        for (uint32_t i = 0; i < layoutNode.propertyCount; ++i)
            animated.properties.push_back(view.decode(view.property(layoutNode, i)));
        scope.manager->addNode(node, animated);
    }

    const std::string memberName(view.text(layoutNode.memberName));
    if (layoutNode.memberTarget != LayoutNode::kNoTarget && !memberName.empty()) {
        // The name is set on the node even if there is no target object to assign it to.
        node->setLayoutMemberName(memberName);
        Object* target = layoutNode.memberTarget == LayoutNode::kDocumentRoot ? scope.root
                         : layoutNode.memberTarget == LayoutNode::kOwner      ? m_owner
                                                                              : nullptr;
        if (target) {
            bool taken = false;
            // The target may take the member itself; if it returns false or is no assigner, the
            // reader's assigner is offered it.
            if (auto* a = dynamic_cast<LayoutMemberVariableAssigner*>(target))
                taken = a->onAssignCCBMemberVariable(target, memberName.c_str(), node);
            if (!taken && m_assigner) m_assigner->onAssignCCBMemberVariable(target, memberName.c_str(), node);
        }
    }

    // Runs after the exchange above, so custom properties listed on a placeholder reach the
    // sub-file's root.
    for (auto& entry : custom) {
        bool taken = false;
        if (auto* a = dynamic_cast<LayoutMemberVariableAssigner*>(node))
            taken = a->onAssignCCBCustomProperty(node, entry.first.c_str(), entry.second);
        if (!taken && m_assigner) m_assigner->onAssignCCBCustomProperty(node, entry.first.c_str(), entry.second);
    }
    for (auto& entry : custom) entry.second->release();

    uint32_t childIndex = index + 1;
    // Jumps from sibling to sibling by the end of each subtree; buildNode() handles the nodes in
    // between.
    for (uint32_t i = 0; i < layoutNode.childCount; ++i, childIndex = view.nodes()[childIndex].end) {
        Node* child = buildNode(scope, childIndex, node);
        // A child joins only when its own subtree is complete. While its handlers and listener
        // run, the parent is known through the argument, not through the tree.
        node->addChild(child);
    }

    // The sub-file's root heard its own call when its file was read.
    if (!placeholder) {
        // Building the children has changed the current class, so it is set again for the
        // listener.
        m_currentClass = className;
        // A node that listens gets the call itself; the reader's listener hears only about the
        // other nodes.
        if (auto* l = dynamic_cast<LayoutNodeLoaderListener*>(node))
            l->onNodeLoaded(node, loader);
        else if (m_listener)
            m_listener->onNodeLoaded(node, loader);
    }
    return node;
}

// Converts one raw property and passes it to the handler for its type. The value slots it reads
// are those laid out for the type in LayoutProperty.
void LayoutReader::applyProperty(Scope& scope, LayoutNodeLoader* loader, Node* node, Node* parent,
                                 const LayoutProperty& p) {
    if (p.platform == LayoutProperty::kDesktop) return;
    const char* name = p.name.c_str();
    const LayoutValue& v = p.value;
    // A parent's properties are applied before its children are built, so percentages see the size
    // the file gave it. The document's root measures against the container.
    const Size parentSize = parent ? parent->getContentSize() : scope.containerSize;
    const float res = m_resolutionScale;

    auto targetOf = [&](int type) -> Object* {
        return type == LayoutNode::kDocumentRoot ? scope.root : type == LayoutNode::kOwner ? m_owner : nullptr;
    };

    switch (p.type) {
        case LayoutProperty::kPosition:
            // The fit is checked before converting, and a value that fails it ends the whole read
            // instead of being skipped.
            if (!LayoutUnits::positionFits(v.floats[0], v.floats[1], v.ints[0], parentSize))
                throw Failure{scope.doc->label + ": percent position of '" + p.name + "' out of range", scope.doc->path};
            loader->onHandlePropTypePosition(node, parent, name, LayoutUnits::position(v.floats[0], v.floats[1], v.ints[0], parentSize, res), this);
            break;
        case LayoutProperty::kSize:
            if (!LayoutUnits::sizeFits(v.floats[0], v.floats[1], v.ints[0], parentSize))
                throw Failure{scope.doc->label + ": percent size of '" + p.name + "' out of range", scope.doc->path};
            loader->onHandlePropTypeSize(node, parent, name, LayoutUnits::size(v.floats[0], v.floats[1], v.ints[0], parentSize, res), this);
            break;
        case LayoutProperty::kPoint: loader->onHandlePropTypePoint(node, parent, name, Point(v.floats[0], v.floats[1]), this); break;
        case LayoutProperty::kPointLock:
            loader->onHandlePropTypePointLock(node, parent, name, Point(v.floats[0], v.floats[1]), this);
            break;
        case LayoutProperty::kScaleLock:
            // One scale type in i0 governs both axes.
            loader->onHandlePropTypeScaleLock(node, parent, name, LayoutUnits::scaled(v.floats[0], v.ints[0], res),
                                              LayoutUnits::scaled(v.floats[1], v.ints[0], res), this);
            break;
        case LayoutProperty::kFloatXY: loader->onHandlePropTypeFloatXY(node, parent, name, v.floats[0], v.floats[1], this); break;
        case LayoutProperty::kDegrees: loader->onHandlePropTypeDegrees(node, parent, name, v.floats[0], this); break;
        case LayoutProperty::kFloat: loader->onHandlePropTypeFloat(node, parent, name, v.floats[0], this); break;
        case LayoutProperty::kFloatScale:
            loader->onHandlePropTypeFloatScale(node, parent, name, LayoutUnits::scaled(v.floats[0], v.ints[0], res), this);
            break;
        case LayoutProperty::kFloatVar: loader->onHandlePropTypeFloatVar(node, parent, name, v.floats[0], v.floats[1], this); break;
        case LayoutProperty::kInteger: loader->onHandlePropTypeInteger(node, parent, name, v.ints[0], this); break;
        case LayoutProperty::kIntegerLabeled: loader->onHandlePropTypeIntegerLabeled(node, parent, name, v.ints[0], this); break;
        case LayoutProperty::kCheck: loader->onHandlePropTypeCheck(node, parent, name, v.ints[0] != 0, this); break;
        case LayoutProperty::kByte: loader->onHandlePropTypeByte(node, parent, name, byteOf(v.ints[0]), this); break;
        case LayoutProperty::kColor3:
            // Channels are stored as ints and clamped one by one, so a value out of range cannot
            // spill into a different colour.
            loader->onHandlePropTypeColor3(node, parent, name, Color3B(byteOf(v.ints[0]), byteOf(v.ints[1]), byteOf(v.ints[2])), this);
            break;
        case LayoutProperty::kColor4FVar:
            loader->onHandlePropTypeColor4FVar(node, parent, name, Color4F(v.floats[0], v.floats[1], v.floats[2], v.floats[3]),
                                               Color4F(v.floats[4], v.floats[5], v.floats[6], v.floats[7]), this);
            break;
        case LayoutProperty::kFlip: loader->onHandlePropTypeFlip(node, parent, name, v.ints[0] != 0, v.ints[1] != 0, this); break;
        case LayoutProperty::kBlendmode: {
            BlendFunc blend;
            blend.src = static_cast<unsigned int>(v.ints[0]);
            blend.dst = static_cast<unsigned int>(v.ints[1]);
            loader->onHandlePropTypeBlendFunc(node, parent, name, blend, this);
            break;
        }
        case LayoutProperty::kSpriteFrame:
            loader->onHandlePropTypeSpriteFrame(node, parent, name, m_resources.spriteFrame(v.strings[0], v.strings[1]), this);
            break;
        case LayoutProperty::kAnimation:
            loader->onHandlePropTypeAnimation(node, parent, name, m_resources.animation(v.strings[0], v.strings[1]), this);
            break;
        case LayoutProperty::kTexture: loader->onHandlePropTypeTexture(node, parent, name, m_resources.texture(v.strings[0]), this); break;
        case LayoutProperty::kFntFile: loader->onHandlePropTypeFntFile(node, parent, name, v.strings[0].c_str(), this); break;
        case LayoutProperty::kFontTTF: loader->onHandlePropTypeFontTTF(node, parent, name, v.strings[0].c_str(), this); break;
        case LayoutProperty::kString: loader->onHandlePropTypeString(node, parent, name, v.strings[0].c_str(), this); break;
        case LayoutProperty::kText: loader->onHandlePropTypeText(node, parent, name, v.strings[0].c_str(), this); break;
        case LayoutProperty::kBlock: {
            Object* target = targetOf(v.ints[0]);
            SEL_MenuHandler selector = nullptr;
            if (target && !v.strings[0].empty()) {
                if (auto* r = dynamic_cast<LayoutSelectorResolver*>(target))
                    selector = r->onResolveCCBCCMenuItemSelector(target, v.strings[0].c_str());
                if (!selector && m_resolver) selector = m_resolver->onResolveCCBCCMenuItemSelector(target, v.strings[0].c_str());
            }
            // Without a selector the target is withheld too, so a handler gets both or neither.
            loader->onHandlePropTypeBlock(node, parent, name, selector ? target : nullptr, selector, this);
            break;
        }
        case LayoutProperty::kBlockCCControl: {
            Object* target = targetOf(v.ints[0]);
            SEL_CCControlHandler selector = nullptr;
            if (target && !v.strings[0].empty()) {
                if (auto* r = dynamic_cast<LayoutSelectorResolver*>(target))
                    selector = r->onResolveCCBCCControlSelector(target, v.strings[0].c_str());
                if (!selector && m_resolver) selector = m_resolver->onResolveCCBCCControlSelector(target, v.strings[0].c_str());
            }
            // Follows the same rule as kBlock; the event mask is passed on even when nothing was
            // resolved.
            loader->onHandlePropTypeBlockCCControl(node, parent, name, selector ? target : nullptr, selector,
                                                   static_cast<unsigned int>(v.ints[1]), this);
            break;
        }
        case LayoutProperty::kCCBFile: {
            Node* root = nullptr;
            // An empty name stands for no sub-file and gives the handler a null root. Such names
            // were skipped in loadSubFiles(), so looking them up would fail.
            if (!v.strings[0].empty()) {
                auto it = scope.doc->subFiles.find(v.strings[0]);
                if (it == scope.doc->subFiles.end()) throw Failure{scope.doc->label + ": sub-file '" + v.strings[0] + "' was not loaded", scope.doc->path};
                // Building the sub-file overwrites the current class, while this node's remaining
                // properties still need their own.
                const std::string saved = m_currentClass;
                // The sub-file is measured against the placeholder's parent, because its root will
                // take the placeholder's position in the tree.
                root = buildDocument(*it->second, parentSize);
                m_currentClass = saved;
            }
            loader->onHandlePropTypeCCBFile(node, parent, name, root, this);
            break;
        }
        // Property types without a case are passed over silently.
        default: break;
    }
}

}  // namespace engine
