#pragma once
// A point model mirroring one property of the User model: read once when made, every change
// written to the user base and saved. Holds a reference on User for its life.
#include <string>

#include "model/PointModel.h"

class User;

class UserPointModel : public PointModel {
public:
    ~UserPointModel() override;

    void addPoint(int n) override;
    void subPoint(int n) override;
    void setPoint(int n) override;

protected:
    // storageName: the storage model loaded first ("" loads the empty name, null loads nothing).
    UserPointModel(const char* storageName, const std::string& property);

private:
    void writeThrough();

    User* m_user;
    std::string m_property;
};
