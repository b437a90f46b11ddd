#pragma once
// A node of the scene tree: transform, children, life-cycle moments, actions and scheduled steps.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Selector.h"

namespace engine {

class Action;
class ActionManager;
class GLProgram;
class RGBAProtocol;
class Scheduler;
class Touch;

class Node : public Object {
public:
    static const int kInvalidTag = -1;

    Node();
    ~Node() override;
    static Node* create();
    virtual bool init() { return true; }

    // Properties
    virtual void setZOrder(int z);
    virtual int getZOrder() const { return m_zOrder; }
    // Sets the value only; the parent's order is not touched.
    void _setZOrder(int z) { m_zOrder = z; }
    virtual void setPosition(const Point& p);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    virtual const Point& getPosition() const { return m_position; }
    virtual void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    virtual float getPositionX() const { return m_position.x; }
    virtual void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    virtual float getPositionY() const { return m_position.y; }
    virtual void setScaleX(float s);
    virtual float getScaleX() const { return m_scaleX; }
    virtual void setScaleY(float s);
    virtual float getScaleY() const { return m_scaleY; }
    virtual void setScale(float s);
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    // The x scale (the two agree unless set apart).
    virtual float getScale() const { return m_scaleX; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return m_rotation; }
    virtual void setAnchorPoint(const Point& p);
    virtual const Point& getAnchorPoint() const { return m_anchorPoint; }
    const Point& getAnchorPointInPoints() const { return m_anchorPointInPoints; }
    virtual void setContentSize(const Size& s);
    virtual const Size& getContentSize() const { return m_contentSize; }
    virtual void setVisible(bool v) { m_visible = v; }
    virtual bool isVisible() const { return m_visible; }
    virtual void ignoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    virtual void setTag(int tag) { m_tag = tag; }
    virtual int getTag() const { return m_tag; }
    virtual void setUserData(void* data) { m_userData = data; }
    virtual void* getUserData() const { return m_userData; }
    // The member name a layout gave the node ("" when none); set by the layout reader.
    const std::string& getLayoutMemberName() const { return m_layoutMemberName; }
    void setLayoutMemberName(const std::string& name) { m_layoutMemberName = name; }
    // Retained.
    virtual void setUserObject(Object* object) { assignRetained(m_userObject, object); }
    virtual Object* getUserObject() const { return m_userObject; }
    unsigned int getOrderOfArrival() const { return m_orderOfArrival; }
    void setOrderOfArrival(unsigned int order) { m_orderOfArrival = order; }
    virtual GLProgram* getShaderProgram() const { return m_shaderProgram; }
    virtual void setShaderProgram(GLProgram* program);

    // Tree. A child that already has a parent, a null child or the node itself is refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual Node* getChildByTag(int tag);
    // Never null.
    virtual Array* getChildren() { return m_children; }
    unsigned int getChildrenCount() const { return m_children->count(); }
    // Changes whenever a child joins or leaves: a list drawn from the children holds while it stays.
    unsigned int getChildrenGeneration() const { return m_childrenGeneration; }
    virtual void setParent(Node* parent) { m_parent = parent; }
    Node* getParent() const { return m_parent; }
    // The node's colour and opacity, null when it has none (asked at each child's change of them).
    virtual RGBAProtocol* getRGBAProtocol();
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child) { removeChild(child, true); }
    virtual void removeChild(Node* child, bool cleanup);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int zOrder);
    // Orders children by z, then by arrival.
    virtual void sortAllChildren();

    // Moments
    virtual bool isRunning() const { return m_isRunning; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    // Stops actions and scheduled selectors, here and below.
    virtual void cleanup();

    // Headless frame walk: sorts children and calls draw() on each visible node.
    virtual void draw() {}
    virtual void visit();

    // Geometry
    virtual AffineTransform nodeToParentTransform();
    virtual AffineTransform parentToNodeTransform();
    virtual AffineTransform nodeToWorldTransform();
    virtual AffineTransform worldToNodeTransform();
    // Applied after the node's own transform.
    void setAdditionalTransform(const AffineTransform& t);
    void clearAdditionalTransform();
    // In the parent's space.
    virtual Rect boundingBox();
    Rect getBoundingBox() { return boundingBox(); }
    Point convertToNodeSpace(const Point& worldPoint);
    Point convertToWorldSpace(const Point& nodePoint);
    Point convertToNodeSpaceAR(const Point& worldPoint);
    Point convertToWorldSpaceAR(const Point& nodePoint);
    Point convertTouchToNodeSpace(Touch* touch);
    Point convertTouchToNodeSpaceAR(Touch* touch);

    // Actions
    virtual void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const { return m_actionManager; }
    // Returns the action (null for a null action).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    unsigned int numberOfRunningActions();

    // Scheduled selectors; while the node is off stage they wait paused.
    virtual void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return m_scheduler; }
    bool isScheduled(SEL_SCHEDULE selector);
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector) { schedule(selector, 0); }
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void resumeSchedulerAndActions();
    void pauseSchedulerAndActions();

protected:
    void detachChild(Node* child, bool cleanup);
    // Children retained for the length of a walk that may run outside code.
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(std::vector<Node*>& nodes);
    void markTransformDirty() { m_transformDirty = m_inverseDirty = true; }

    Point m_position;
    Point m_anchorPoint;
    Point m_anchorPointInPoints;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    int m_zOrder = 0;
    unsigned int m_orderOfArrival = 0;
    unsigned int m_childrenGeneration = 0;
    int m_tag = kInvalidTag;
    bool m_visible = true;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_isRunning = false;
    bool m_reorderChildDirty = false;
    bool m_transformDirty = true;
    bool m_inverseDirty = true;
    bool m_useAdditionalTransform = false;
    AffineTransform m_transform;
    AffineTransform m_inverse;
    AffineTransform m_additionalTransform;
    void* m_userData = nullptr;
    std::string m_layoutMemberName;
    Object* m_userObject = nullptr;
    Node* m_parent = nullptr;
    Array* m_children = nullptr;
    ActionManager* m_actionManager = nullptr;
    Scheduler* m_scheduler = nullptr;
    GLProgram* m_shaderProgram = nullptr;
};

}  // namespace engine
