// Scene drawing in three steps: collect what to draw (walking the active tree, adding the
// motion of animation states and the particles of playing effects), a shadow map from the sun,
// then the lit colour pass through the main camera.
#include "SceneRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "GlProgram.h"
#include "Primitives.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Effect.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Oxbeam::render {
namespace {

// Draws the 3D scene lit by one sun with a shadow map. Render has Collect walk the object trees
// into draws_ and particles_, joins the two lists, and lets UploadInstances pack them into one
// instance buffer grouped by shape. ShadowPass and ColourPass both draw from that buffer through
// DrawShapes, so the upload comes before both, and the shadow pass before the colour pass that
// samples its depth texture. Init must have succeeded first, and Init, Render and the destructor
// all need the GL context to be current.
constexpr int kShadowSize = 1024;
constexpr float kPi = 3.14159265358979f;
constexpr keel::Color kClearColour{0.50f, 0.72f, 0.86f, 1};

// The locations must agree with the pointers set in Init and DrawShapes; a mat4 takes four of them
// and a mat3 three. The world position is worked out once and projected twice, for the camera and
// for the sun, and the latter goes to the fragment stage for the shadow test.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;    // per instance, locations 2 to 5
layout(location = 6) in mat3 iNormal;   // 6 to 8
layout(location = 9) in vec4 iColour;
layout(location = 10) in float iEmissive;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vNormal;
out vec4 vLight;
out float vHeight;
flat out vec4 vColour;
flat out float vEmissive;
void main() {
  vec4 world = iModel * vec4(aPos, 1.0);
  vNormal = iNormal * aNormal;
  vColour = iColour;
  vEmissive = iEmissive;
  vLight = uLightViewProj * world;
  vHeight = world.y;
  gl_Position = uViewProj * world;
}
)";

// White light only, so every lit pixel is its mesh colour times one brightness factor.
const char* kMeshFragment = R"(
in vec3 vNormal;
in vec4 vLight;
in float vHeight;
flat in vec4 vColour;
flat in float vEmissive;
uniform vec3 uLightDir;
uniform sampler2D uShadow;
out vec4 fragColour;
float Lit() {
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadow, 0));
  // Four taps half a texel and more apart soften the edge enough at this scale.
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 o = vec2(i == 1 || i == 3 ? 1.0 : -1.0, i >= 2 ? 1.0 : -1.0) * texel * 0.75;
    lit += p.z - 0.002 <= texture(uShadow, p.xy + o).r ? 1.0 : 0.0;
  }
  return lit / 4.0;
}
void main() {
  if (vEmissive > 0.5) { fragColour = vColour; return; }
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDir), 0.0);
  float sky = 0.42 + 0.14 * n.y;
  // Ground contact reads as depth: surfaces close to the ground get a little darker.
  float contact = mix(0.88, 1.0, clamp(vHeight / 1.5, 0.0, 1.0));
  float light = (sky + 0.58 * diffuse * Lit()) * contact;
  fragColour = vec4(vColour.rgb * light, vColour.a);
}
)";

// The position and the model matrix keep the locations they have in the mesh program, so the same
// vertex arrays serve both passes.
const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 iModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * iModel * vec4(aPos, 1.0); }
)";

// Nothing to compute: depth is written without help from the shader, and the shadow framebuffer
// has no colour attachment.
const char* kShadowFragment = R"(
void main() {}
)";

// Procedural motion for animation states, by name: the object (and its children) moves while
// the state plays. One row per kind of work a model does.
enum class Motion { None, Swing, Shake, Fall, Pulse, Press, Bob, Lower, Raise, Stamp };

// The first match wins, so the order of the tests matters: "cuting" has to come before "cut", or a
// trembling tree would swing, and a state with both "idle" and "work" in its name stands still.
// The words are looked for in the lower-cased copy, while "Down" and "Back" must match the state
// exactly.
Motion MotionOf(const std::string& state, const keel::Animator& animator) {
  std::string s = state;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  auto has = [&](const char* word) { return s.find(word) != std::string::npos; };
  if (has("idle") || has("idel")) return Motion::None;  // standing, also with a load
  if (has("fall")) return Motion::Fall;
  // A crane's hook goes down to the part (or the ship) and comes back up.
  if (state == "Down") return Motion::Lower;
  // "Back" is a hook's return only if the animator has a "Down" state too; otherwise it falls
  // through to the word tests.
  if (state == "Back" && animator.HasState("Down")) return Motion::Raise;
  if (has("build")) return Motion::Stamp;                       // a making machine at work
  if (has("getwood") || has("woodback")) return Motion::Swing;  // a vehicle's loader arm
  if (has("cuting")) return Motion::Shake;                      // a tree being cut trembles
  if (has("cut") || has("dig") || has("swing") || has("work")) return Motion::Swing;
  if (has("smelt")) return Motion::Pulse;
  if (has("press")) return Motion::Press;
  if (has("walk") || has("run") || has("move")) return Motion::Bob;
  return Motion::None;
}

// Gives the extra transform that Collect applies on top of the object's own; nothing is written
// back to the scene. Motions built on nt stretch with the length of the state, those built on t
// keep a fixed rate. Where nt is capped at 1, the motion holds its end position.
Mat4 MotionMatrix(const keel::Animator& animator) {
  double t = animator.StateTime();
  float nt = static_cast<float>(animator.NormalizedTime());
  auto turn = [](keel::Vec3 degrees) { return Mat4::Rotate(keel::Quaternion::Euler(degrees)); };
  switch (MotionOf(animator.CurrentState(), animator)) {
    case Motion::None:
      return {};
    case Motion::Swing:
      // One full swing per run of the state: +25 degrees at nt 0.25, -25 at 0.75.
      return turn({25 * std::sin(2 * kPi * nt), 0, 0});
    case Motion::Shake:
      return turn({0, 0, 4 * static_cast<float>(std::sin(2 * kPi * 8 * t))});
    case Motion::Fall: {
      // Squaring k makes the fall start slowly and speed up: halfway through, only about 21 of the
      // 85 degrees are done. The cap keeps the object lying afterwards.
      float k = std::min(nt, 1.0f);
      return turn({85 * k * k, 0, 0});
    }
    case Motion::Pulse: {
      float s = 1 + 0.05f * static_cast<float>(std::sin(2 * kPi * 2 * t));
      // The height gives way as the width grows: a factor of 1.05 sideways goes with 0.95 upwards.
      return Mat4::Scale({s, 2 - s, s});
    }
    case Motion::Lower:
      return Mat4::Translate({0, -2.5f * std::min(nt, 1.0f), 0});
    case Motion::Raise:
      // Starts at -2.5, where Lower ends, so a finished "Down" followed by "Back" shows no jump.
      return Mat4::Translate({0, -2.5f * (1 - std::min(nt, 1.0f)), 0});
    case Motion::Stamp:
      // The bracket runs from 0 to 1 and back within a cycle, so repeats join smoothly; the lowest
      // point, -0.35, is at nt 0.5.
      return Mat4::Translate({0, -0.35f * (0.5f - 0.5f * std::cos(2 * kPi * nt)), 0});
    case Motion::Press:
      // Half a sine wave: down to -0.8 at nt 0.5 and back up at 1, where the cap keeps it.
      return Mat4::Translate({0, -0.8f * std::sin(kPi * std::min(nt, 1.0f)), 0});
    case Motion::Bob:
      // The absolute value turns each sine cycle into two hops and keeps the object from sinking
      // below its place.
      return Mat4::Translate(
          {0, 0.15f * std::fabs(static_cast<float>(std::sin(2 * kPi * 2 * t))), 0});
  }
  return {};
}

// A repeatable pseudo-random value in [0, 1) for particle i of burst n.
float Hash(int burst, int i, int salt) {
  // The arithmetic is unsigned because these products are meant to wrap, which is undefined for
  // signed integers.
  unsigned h = static_cast<unsigned>(burst) * 73856093u ^ static_cast<unsigned>(i) * 19349663u ^
               static_cast<unsigned>(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and
  // never rounds up to 1.
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void SetMatrix(GLuint program, const char* name, const Mat4& m) {
  // No transpose is asked for, as Mat4 is column-major already. If the program has no active
  // uniform of that name, the location is -1 and GL ignores the call.
  glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, m.m);
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  for (ShapeBuffers& s : shapes_) {
    if (s.vbo) glDeleteBuffers(1, &s.vbo);
    if (s.vao) glDeleteVertexArrays(1, &s.vao);
  }
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (meshProgram_) glDeleteProgram(meshProgram_);
  if (shadowProgram_) glDeleteProgram(shadowProgram_);
}

bool SceneRenderer::Init(std::string* error) {
  meshProgram_ = BuildProgram(kMeshVertex, kMeshFragment, error);
  // The second build is skipped when the first fails, so *error keeps the message of the first
  // failure.
  shadowProgram_ = meshProgram_ ? BuildProgram(kShadowVertex, kShadowFragment, error) : 0;
  if (!meshProgram_ || !shadowProgram_) return false;

  const keel::MeshShape kinds[4] = {keel::MeshShape::Box, keel::MeshShape::Cylinder,
                                    keel::MeshShape::Cone, keel::MeshShape::Sphere};
  for (keel::MeshShape kind : kinds) {
    std::vector<Vertex> vertices = BuildPrimitive(kind);
    // The enumerators serve as indices, so they must stay within 0 to 3; UploadInstances and
    // DrawShapes rely on the same numbering.
    ShapeBuffers& s = shapes_[static_cast<int>(kind)];
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    s.count = static_cast<GLsizei>(vertices.size());
    // Only the enabling and the step of one per instance are stored here. Where these attributes
    // read from depends on the frame's instance ranges, so DrawShapes sets their pointers before
    // each draw.
    for (GLuint loc = 2; loc <= 10; ++loc) {
      glEnableVertexAttribArray(loc);
      glVertexAttribDivisor(loc, 1);
    }
  }
  glBindVertexArray(0);
  glGenBuffers(1, &instanceVbo_);

  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Depths have to be compared one by one, not blended; the shader averages the results of four
  // comparisons instead. OpenGL ES 3.0 also does not allow linear filtering of a depth texture
  // read this way.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so drawing and reading colour are turned off; desktop OpenGL
  // 3.3 would otherwise report the framebuffer as incomplete.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete && error) *error = "the shadow map framebuffer is incomplete";
  return complete;
}

// parent is the world matrix built up so far, starting from the identity at a root. An inactive
// object hides its whole branch, while a disabled mesh or animator drops out alone.
void SceneRenderer::Collect(keel::GameObject* object, const Mat4& parent) {
  if (!object->ActiveSelf()) return;
  const keel::Transform& t = object->GetTransform();
  Mat4 world = parent * Mat4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
  // Multiplied on the right, the motion acts in the object's own space, and the children move
  // along because they get the changed matrix.
  if (auto* animator = object->GetComponent<keel::Animator>(); animator && animator->Enabled())
    world = world * MotionMatrix(*animator);
  for (keel::Mesh* mesh : object->GetComponents<keel::Mesh>()) {
    if (!mesh->Enabled()) continue;
    // The mesh's offset and size go into this draw only, not into world, so they do not shift or
    // stretch the children.
    draws_.push_back({world * Mat4::Translate(mesh->offset) * Mat4::Scale(mesh->size), mesh->color,
                      mesh->shape, false});
  }
  CollectParticles(object, world);
  for (std::size_t i = 0; i < object->ChildCount(); ++i) Collect(object->GetChild(i), world);
}

// A burst throws small bright cubes up and out; they fall back and shrink as it ends.
void SceneRenderer::CollectParticles(keel::GameObject* object, const Mat4& world) {
  auto* fx = object->GetComponent<keel::Effect>();
  if (!fx || !fx->Enabled() || !fx->IsPlaying()) return;
  constexpr int kCount = 20;
  // A duration that is not positive becomes 1, since the time is divided by it below.
  float duration = fx->duration > 0 ? fx->duration : 1;
  // The burst repeats while the effect plays on: at 2.5 with a duration of 1, t is 0.5 and half
  // the life is left.
  float t = static_cast<float>(std::fmod(fx->PlayTime(), static_cast<double>(duration)));
  float life = 1 - t / duration;
  // Only the position is taken from the object, so its rotation and scale do not turn or resize
  // the burst.
  keel::Vec3 origin = world.TransformPoint({0, 0, 0});
  for (int i = 0; i < kCount; ++i) {
    // The paths depend only on the play count and the index, so a burst looks continuous from
    // frame to frame without any stored particles. The last argument keeps angle, distance and
    // height from being the same number.
    float angle = 2 * kPi * Hash(fx->Plays(), i, 1);
    float out = 1 + 2.5f * Hash(fx->Plays(), i, 2);
    float up = 3 + 4 * Hash(fx->Plays(), i, 3);
    // The height follows free fall, 4.9 being half of gravity: with up at 5 and t at 0.5, a cube
    // is 2.5 - 1.225 = 1.275 above the origin.
    keel::Vec3 p = origin + keel::Vec3{std::cos(angle) * out * t, up * t - 4.9f * t * t,
                                       std::sin(angle) * out * t};
    float size = 0.3f + 0.5f * life;  // big enough to read at the default zoom
    particles_.push_back({Mat4::Translate(p) * Mat4::Scale({size, size, size}), fx->color,
                          keel::MeshShape::Box, true});
  }
}

// The sun's view covers the ground the camera sees, so shadow texels stay small at any zoom.
Mat4 SceneRenderer::LightViewProjection(const keel::Camera& camera, float aspect) const {
  const keel::Transform& ct = camera.GetTransform();
  keel::Vec3 eye = ct.Position(), forward = ct.Forward();
  // The distance along the view to height 0: an eye 40 up with forward.y at -0.8 gives 50. A view
  // that is almost level or looks up would meet the ground very far away or not at all, so it
  // takes a fixed 75.
  float toGround = forward.y < -0.05f ? -eye.y / forward.y : 75;
  keel::Vec3 focus = eye + forward * toGround;
  // Half the width of the square the sun sees: size 10 at aspect 1.5 gives 10 * 1.5 * 2.2 + 10 =
  // 43 units to each side of the focus.
  float radius = camera.orthographicSize * std::max(aspect, 1.0f) * 2.2f + 10;
  keel::Vec3 f = lightDir_;
  // The sun's direction must not run along Z, or this product is zero and has no direction. It
  // must also have unit length, as up is not normalised.
  keel::Vec3 right = keel::Vec3::Cross({0, 0, 1}, f).Normalized();
  keel::Vec3 up = keel::Vec3::Cross(f, right);
  // The sun's eye sits 150 units back from the focus, so the planes at 1 and 300 cover about 150
  // units before and behind it.
  return Mat4::OrthoView(focus - f * 150, right, up, f, radius, radius, 1, 300);
}

// Every mesh of a shape goes in one instanced draw: a software renderer pays per draw call.
void SceneRenderer::UploadInstances() {
  instances_.clear();
  // One pass per shape groups the instances and keeps their order within the group, which is what
  // leaves the particles at the end of the boxes. Three instances of kind 0 and two of kind 1 give
  // the ranges (0, 3) and (3, 2), then two empty ones starting at 5.
  for (int kind = 0; kind < 4; ++kind) {
    ranges_[kind].first = static_cast<GLint>(instances_.size());
    for (const Draw& d : draws_) {
      if (static_cast<int>(d.shape) != kind) continue;
      Instance in;
      std::copy(std::begin(d.model.m), std::end(d.model.m), in.model);
      NormalMatrix(d.model, in.normal);
      in.colour[0] = d.color.r;
      in.colour[1] = d.color.g;
      in.colour[2] = d.color.b;
      in.colour[3] = d.color.a;
      // Above 0.5 the fragment shader returns the plain colour, so particles take neither light
      // nor shadow.
      in.emissive = d.particle ? 1.0f : 0.0f;
      instances_.push_back(in);
    }
    ranges_[kind].second = static_cast<GLsizei>(instances_.size()) - ranges_[kind].first;
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Replacing the whole store each frame lets the driver hand out fresh memory instead of waiting
  // for draws that still read the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
               instances_.data(), GL_STREAM_DRAW);
}

void SceneRenderer::DrawShapes(bool withParticles) {
  for (int kind = 0; kind < 4; ++kind) {
    // Plain names, not a structured binding: the lambda below captures first.
    GLint first = ranges_[kind].first;
    GLsizei count = ranges_[kind].second;
    if (count == 0) continue;
    glBindVertexArray(shapes_[kind].vao);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the instance
    // attributes read from here while positions and normals stay with the shape's own buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Neither OpenGL 3.3 nor ES 3.0 can start an instanced draw at a given instance, so the start
    // goes into the attribute offsets: with first at 3, reading begins 3 * sizeof(Instance) bytes
    // in.
    auto at = [first](std::size_t offset) {
      return reinterpret_cast<void*>(static_cast<std::size_t>(first) * sizeof(Instance) + offset);
    };
    const GLsizei stride = sizeof(Instance);
    // A matrix attribute is fed column by column: column 2 of the model goes to location 4, 32
    // bytes into the matrix.
    for (GLuint col = 0; col < 4; ++col)
      glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, stride,
                            at(offsetof(Instance, model) + col * 4 * sizeof(float)));
    for (GLuint col = 0; col < 3; ++col)
      glVertexAttribPointer(6 + col, 3, GL_FLOAT, GL_FALSE, stride,
                            at(offsetof(Instance, normal) + col * 3 * sizeof(float)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, colour)));
    glVertexAttribPointer(10, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, emissive)));
    // Particles are all boxes and come last in the box range; the shadow pass leaves them out.
    GLsizei drawn = count;
    if (!withParticles && kind == static_cast<int>(keel::MeshShape::Box))
      drawn = count - particleCount_;
    if (drawn > 0) {
      glDrawArraysInstanced(GL_TRIANGLES, 0, shapes_[kind].count, drawn);
      // Both passes come through here, so a box mesh adds its 12 triangles twice per frame.
      counts_.Add(static_cast<long long>(shapes_[kind].count / 3) * drawn);
    }
  }
  glBindVertexArray(0);
}

void SceneRenderer::ShadowPass(const Mat4& lightViewProj) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glUseProgram(shadowProgram_);
  SetMatrix(shadowProgram_, "uLightViewProj", lightViewProj);
  DrawShapes(false);
  // ColourPass binds no framebuffer of its own and relies on the default one being back.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::ColourPass(const Mat4& viewProj, const Mat4& lightViewProj, int width,
                               int height) {
  // ShadowPass leaves the viewport at the size of the shadow map, so it has to be set again.
  glViewport(0, 0, width, height);
  glUseProgram(meshProgram_);
  SetMatrix(meshProgram_, "uViewProj", viewProj);
  SetMatrix(meshProgram_, "uLightViewProj", lightViewProj);
  glUniform3f(glGetUniformLocation(meshProgram_, "uLightDir"), lightDir_.x, lightDir_.y,
              lightDir_.z);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  // A sampler uniform takes the number of the texture unit, not the name of the texture.
  glUniform1i(glGetUniformLocation(meshProgram_, "uShadow"), 0);
  DrawShapes(true);
}

void SceneRenderer::Render(keel::Engine& engine, int width, int height) {
  counts_ = {};
  glViewport(0, 0, width, height);
  glClearColor(kClearColour.r, kClearColour.g, kClearColour.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  keel::Camera* camera = keel::Camera::Main(engine.GetScene());
  // Checked only after the clear, so a scene without a camera still shows the background colour. A
  // height of 0 must not get past here, as the aspect divides by it.
  if (!camera || width <= 0 || height <= 0) return;

  draws_.clear();
  particles_.clear();
  for (const auto& root : engine.GetScene().Roots()) Collect(root.get(), Mat4{});
  // Particles go last, so the shadow pass can leave them out of the box range.
  particleCount_ = static_cast<GLsizei>(particles_.size());
  draws_.insert(draws_.end(), particles_.begin(), particles_.end());
  UploadInstances();

  const keel::Transform& ct = camera->GetTransform();
  float aspect = static_cast<float>(width) / static_cast<float>(height);
  float halfH = camera->orthographicSize, halfW = halfH * aspect;
  Mat4 viewProj = Mat4::OrthoView(ct.Position(), ct.Right(), ct.Up(), ct.Forward(), halfW, halfH,
                                  camera->nearClip, camera->farClip);
  Mat4 lightViewProj = LightViewProjection(*camera, aspect);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);  // shapes are closed; winding differs between the generated ones
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the depths in the shadow map a little away from the sun, so lit surfaces do not shade
  // themselves; the shader's 0.002 margin works to the same end. It is switched off before the
  // colour pass, whose depths need no shift.
  glPolygonOffset(2.0f, 4.0f);
  ShadowPass(lightViewProj);
  glDisable(GL_POLYGON_OFFSET_FILL);
  ColourPass(viewProj, lightViewProj, width, height);
  // Whatever is drawn over the scene next is then not hidden by the depths left here.
  glDisable(GL_DEPTH_TEST);
}

}  // namespace Oxbeam::render
