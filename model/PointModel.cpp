/*
 * Does plain arithmetic on one in-memory counter: subPoint(5) on a point of 3 leaves -2.
 */
#include "model/PointModel.h"

PointModel::PointModel() = default;

PointModel::~PointModel() = default;

void PointModel::addPoint(int n) { m_point += n; }

void PointModel::subPoint(int n) { m_point -= n; }

int PointModel::getPoint() { return m_point; }

void PointModel::setPoint(int n) { m_point = n; }

void PointModel::clearPoint() { m_point = 0; }
