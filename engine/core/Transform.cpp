/*
 * Keeps each node's pose relative to its parent and derives world values from the chain of
 * parents. Local setters store a value and mark the node and its descendants dirty; LocalToWorld
 * rebuilds a dirty matrix when asked, parents first. World setters convert into the parent's space
 * and go through the local ones. Rotation and LossyScale are not cached and climb the chain on
 * each call.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(EulerToQuat(degrees));
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkDirty();
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
  return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::LossyScale() const {
  // Multiplies axis by axis and ignores rotations between the levels, so under a rotated child of
  // an unevenly scaled parent it is an approximation.
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

const glm::mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    // Applied right to left: scale, then rotate, then move, so the position is not affected by the
    // node's own scale.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

// Uses rotation alone: position and scale leave the result, and so its length, untouched.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, -1.0f); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // Refuse cycles: an object cannot become a child of its own descendant.
  if (parent && (parent == this || parent->IsChildOf(*this))) return;
  // The world pose is only worth working out when it is to be kept.
  glm::vec3 worldPosition{0.0f};
  glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 worldScale{1.0f};
  if (keepWorldPose) {
    worldPosition = Position();
    worldRotation = Rotation();
    worldScale = LossyScale();
  }
  // Must come before parent_ changes, as it removes this node from the old parent's list.
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    // These setters convert through parent_, so the new link has to be in place already.
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
    // World scale 2 under a parent of scale 4 becomes local scale 0.5.
    SetLocalScale(worldScale / parentScale);
  }
  MarkDirty();
  owner_.OnParentChanged();
}

Transform* Transform::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  siblings.push_back(this);
  owner_.GetScene().OnHierarchyChanged();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent_; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::MarkDirty() {
  // A dirty node's descendants are dirty too, because a child's rebuild first cleans its parents.
  // That lets the walk stop here; clearing dirty_ anywhere else would leave stale matrices below.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  glm::vec3 r = glm::radians(degrees);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

// The x angle comes from asin, so it lies within 90 degrees of zero before wrapping. Angles set as
// (100, 0, 0) therefore read back as about (80, 180, 180), the same rotation.
glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
  // Inverse of EulerToQuat (R = Ry * Rx * Rz); angles answered in [0, 360).
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  float sinX = -m[2][1];
  // Rounding can push the value just past 1, where asin gives NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    // Adding 360 to a tiny negative such as -0.00001 rounds to 360, which must read as 0.
    if (w >= 359.9995f) w = 0.0f;
    return w;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace engine
