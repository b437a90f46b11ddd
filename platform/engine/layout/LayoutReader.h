#pragma once
// Builds a node tree from a binary layout file, through the loaders of a library.
//
// A read first loads the file and every sub-file it names (checking that each class has a
// loader and that no sub-file includes itself), so a bad file fails before any node is made.
// Then, node by node in file order: the loader's factory makes the node, every property goes
// to its handler, a sub-file's root takes the place of its placeholder, the member is offered
// to its target (the document root or the owner; the reader's assigner when the target does
// not take it), the custom properties are offered to the node (then to the reader's assigner),
// the children are built and added, and the node-loaded listener is told (the node itself when
// it is one, else the reader's listener). A sub-file's placeholder passes its custom properties
// on to the sub-file's root. Pictures, fonts and sheets that are missing leave the node without
// them; reading goes on. Member names left empty by the editor are not offered.
//
// Each document (the file and each sub-file) gets its own timeline manager, kept as its root's
// user object; callback points of the timelines are resolved once the tree is built, and the
// auto-play sequence starts. Timelines are stepped by an action on their root while the root
// is on stage, so pausing or leaving the stage pauses them and cleaning the root up stops them
// (a timeline started before the root is on stage waits for it). Callback targets (the root,
// the owner) are not retained, and a manager must not be run once its root is gone.
//
// Sub-files are named as the editor wrote them ("ccb/ccb/Header.ccb"): the name with ".ccbi"
// for its extension is looked for through the search paths, then in the folder of the file
// that names it, then as a bare file name in that folder. Names that are absolute or climb out
// with ".." are refused.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutDocumentView.h"
#include "engine/layout/LayoutResources.h"

namespace engine {

class Data;
class LayoutAnimationManager;
class LayoutCustomValue;
class LayoutMemberVariableAssigner;
class LayoutNodeLoader;
class LayoutNodeLoaderLibrary;
class LayoutNodeLoaderListener;
class LayoutSelectorResolver;
class Node;

class LayoutReader : public Object {
public:
    // Sub-files nested deeper than this are refused, and so are trees deeper than the other
    // limit once sub-files are in place (guards for the builder's recursion).
    static constexpr int kMaxSubFileDepth = 16;
    static constexpr int kMaxTreeDepth = 256;

    // The library is retained; the other three are not (they usually are the screen that reads).
    explicit LayoutReader(LayoutNodeLoaderLibrary* library, LayoutMemberVariableAssigner* assigner = nullptr,
                          LayoutSelectorResolver* resolver = nullptr, LayoutNodeLoaderListener* listener = nullptr);
    ~LayoutReader() override;

    // The root (autoreleased), or null with getLastError() set and logged. ".ccbi" is added to a
    // name without it. Without a size the root's container is the window.
    Node* readNodeGraphFromFile(const char* fileName, Object* owner = nullptr);
    Node* readNodeGraphFromFile(const char* fileName, Object* owner, const Size& parentSize);
    // From bytes kept in memory; sub-files resolve through the search paths only.
    Node* readNodeGraphFromData(Data* data, Object* owner, const Size& parentSize);
    Node* readNodeGraphFromBytes(const unsigned char* bytes, size_t size, Object* owner, const Size& parentSize);

    const std::string& getLastError() const { return m_error; }
    // The layout file the last failed read could not use: the file read, a sub-file that is not
    // there or does not read, or the file whose nodes could not be built; its name without folders
    // (empty for bytes without a name, or when the last read succeeded).
    const std::string& getFailedFile() const { return m_failedFile; }
    // The last read's root manager (retained by the reader until the next read).
    LayoutAnimationManager* getAnimationManager() const { return m_animationManager; }
    // The sprite sheets the last read put in (or found in) the frame cache, sub-files included.
    const std::set<std::string>& getLoadedSpriteSheet() const { return m_resources.loadedSpriteSheets(); }

    Object* getOwner() const { return m_owner; }
    LayoutNodeLoaderLibrary* getNodeLoaderLibrary() const { return m_library; }
    LayoutMemberVariableAssigner* getMemberVariableAssigner() const { return m_assigner; }
    LayoutSelectorResolver* getSelectorResolver() const { return m_resolver; }
    LayoutNodeLoaderListener* getNodeLoaderListener() const { return m_listener; }
    // Multiplies the values the editor marked "multiply by resolution" (1 unless set).
    void setResolutionScale(float scale) { m_resolutionScale = scale > 0 ? scale : 1; }
    float getResolutionScale() const { return m_resolutionScale; }

    // For loaders: a value to offer as a custom property of the node being built.
    void addCustomProperty(const char* name, LayoutCustomValue* value);
    // For loaders: the class name of the node being built.
    const std::string& getCurrentClassName() const { return m_currentClass; }

private:
    struct Document;
    struct Scope;

    Node* read(const unsigned char* bytes, size_t size, const std::string& path, Object* owner, const Size& parentSize);
    void reset(Object* owner);
    void loadSubFiles(Document& doc, std::vector<std::string>& stack);
    void checkClasses(const Document& doc);
    std::string resolveSubFile(const Document& referrer, const std::string& name);
    Node* buildDocument(Document& doc, const Size& containerSize);
    Node* buildNode(Scope& scope, uint32_t index, Node* parent);
    void applyProperty(Scope& scope, LayoutNodeLoader* loader, Node* node, Node* parent, const LayoutProperty& p);
    void preloadKeyframeFrames(const std::vector<LayoutNodeSequence>& sequences);

    LayoutNodeLoaderLibrary* m_library;
    LayoutMemberVariableAssigner* m_assigner;
    LayoutSelectorResolver* m_resolver;
    LayoutNodeLoaderListener* m_listener;
    Object* m_owner = nullptr;
    float m_resolutionScale = 1;
    bool m_reading = false;
    int m_depth = 0;

    std::string m_error;
    std::string m_failedFile;
    std::string m_currentClass;
    LayoutAnimationManager* m_animationManager = nullptr;
    LayoutResources m_resources;
    // The documents of the read in progress, by resolved path.
    std::vector<std::unique_ptr<Document>> m_documents;
    std::map<std::string, Document*> m_byPath;
    // Custom properties of the nodes being built (innermost last).
    std::vector<std::vector<std::pair<std::string, LayoutCustomValue*>>> m_customFrames;
};

}  // namespace engine
