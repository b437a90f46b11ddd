/*
 * Keeps a point count and one property of the shared User in step: each setter lets PointModel
 * apply the change, then writeThrough stores what getPoint returns.
 */
#include "model/UserPointModel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/RowValue.h"
#include "model/User.h"

UserPointModel::UserPointModel(const char* storageName, const std::string& property) : m_property(property) {
    if (storageName) load(storageName, "", "");
    // The qualified call is needed: this class's own setPoint would write through m_user before it
    // is set.
    PointModel::setPoint(0);
    m_user = User::getInstance();
    engine::Dictionary* base = m_user->getUserBase();
    if (RowValue::has(base, m_property)) PointModel::setPoint(RowValue::intOf(base, m_property));
}

// Gives back the reference taken in the constructor.
UserPointModel::~UserPointModel() { User::destroyInstance(); }

void UserPointModel::writeThrough() {
    m_user->getUserBase()->setObject(engine::String::create(std::to_string(getPoint())), m_property);
    m_user->save();
}

void UserPointModel::setPoint(int n) {
    PointModel::setPoint(n);
    writeThrough();
}

void UserPointModel::addPoint(int n) {
    PointModel::addPoint(n);
    writeThrough();
}

void UserPointModel::subPoint(int n) {
    PointModel::subPoint(n);
    writeThrough();
}
