#pragma once
// A counter of the player's held in memory. The derived models write every change through to
// their property of the User model.
#include "model/StorageModel.h"

class PointModel : public StorageModel {
public:
    PointModel();
    ~PointModel() override;

    // No bounds are applied.
    virtual void addPoint(int n);
    virtual void subPoint(int n);
    virtual int getPoint();
    virtual void setPoint(int n);
    // Changes only the point in memory.
    virtual void clearPoint();

protected:
    int m_point = 0;
};
