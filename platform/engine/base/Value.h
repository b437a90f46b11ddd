/*
 * Wraps a plain number or boolean in an Object, so that it can go where objects are expected; no
 * setter exists, so a value stays as constructed.
 */
#pragma once
// Boxed numbers and booleans.
#include <cstdint>

#include "engine/base/Object.h"

namespace engine {

class Integer : public Object {
public:
    explicit Integer(int v) : m_value(v) {}
    // The caller gets no reference of its own and must retain the result to keep it.
    static Integer* create(int v) { auto* o = new Integer(v); o->autorelease(); return o; }
    int getValue() const { return m_value; }
    bool isEqual(const Object* other) const override;
private:
    int m_value;
};

class Float : public Object {
public:
    explicit Float(float v) : m_value(v) {}
    static Float* create(float v) { auto* o = new Float(v); o->autorelease(); return o; }
    float getValue() const { return m_value; }
    // Follows ==, so a Float holding NaN is unequal even to itself, and Float 1 does not equal
    // Integer 1.
    bool isEqual(const Object* other) const override;
private:
    float m_value;
};

class Double : public Object {
public:
    explicit Double(double v) : m_value(v) {}
    static Double* create(double v) { auto* o = new Double(v); o->autorelease(); return o; }
    double getValue() const { return m_value; }
    bool isEqual(const Object* other) const override;
private:
    double m_value;
};

class Bool : public Object {
public:
    explicit Bool(bool v) : m_value(v) {}
    static Bool* create(bool v) { auto* o = new Bool(v); o->autorelease(); return o; }
    bool getValue() const { return m_value; }
    bool isEqual(const Object* other) const override;
private:
    bool m_value;
};

}  // namespace engine
