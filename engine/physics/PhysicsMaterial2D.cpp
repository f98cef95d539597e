#include "physics/PhysicsMaterial2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Negative or non-finite values make no physical sense and would upset the solver.
float Sane(float v) { return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f; }
}  // namespace

PhysicsMaterial2D::PhysicsMaterial2D(float friction, float bounciness) : values_(std::make_shared<Values>()) {
    values_->friction = Sane(friction);
    values_->bounciness = Sane(bounciness);
    values_->owner = this;
}

PhysicsMaterial2D::~PhysicsMaterial2D() { values_->owner = nullptr; }

void PhysicsMaterial2D::SetFriction(float friction) {
    values_->friction = Sane(friction);
    ++values_->version;
    ++changes_;
}

void PhysicsMaterial2D::SetBounciness(float bounciness) {
    values_->bounciness = Sane(bounciness);
    ++values_->version;
    ++changes_;
}

}  // namespace engine
