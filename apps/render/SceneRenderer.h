// Draws the scene through the main camera: meshes lit by one directional light with soft
// shadows, procedural motion from animation states, and particle bursts from effects.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DrawCounts.h"
#include "Gl.h"
#include "Mat4.h"
#include "engine/Mesh.h"

namespace keel {
class Camera;
class Engine;
class GameObject;
}  // namespace keel

namespace Oxbeam::render {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Needs a current OpenGL 3.3 core context; false with a reason when shaders fail.
  bool Init(std::string* error);
  // Clears the window and draws the scene into a viewport of width x height pixels.
  void Render(keel::Engine& engine, int width, int height);
  // The last Render's draw calls (one per shape and pass: every mesh of a shape is one instance).
  const DrawCounts& Counts() const { return counts_; }
  // How many meshes the last frame drew (a cheap check that the scene is there).
  std::size_t LastDrawCount() const { return draws_.size(); }

 private:
  DrawCounts counts_;
  struct Draw {
    Mat4 model;
    keel::Color color;
    keel::MeshShape shape;
    bool particle;
  };
  struct ShapeBuffers {
    GLuint vao = 0, vbo = 0;
    GLsizei count = 0;
  };

  void Collect(keel::GameObject* object, const Mat4& parent);
  void CollectParticles(keel::GameObject* object, const Mat4& world);
  Mat4 LightViewProjection(const keel::Camera& camera, float aspect) const;
  // Per-mesh data as the shaders read it, one array ordered by shape.
  struct Instance {
    float model[16];
    float normal[9];
    float colour[4];
    float emissive;
  };
  void UploadInstances();
  void DrawShapes(bool withParticles);
  void ShadowPass(const Mat4& lightViewProj);
  void ColourPass(const Mat4& viewProj, const Mat4& lightViewProj, int width, int height);

  std::vector<Draw> draws_, particles_;
  std::vector<Instance> instances_;
  std::pair<GLint, GLsizei> ranges_[4];  // first instance and count of each shape
  GLsizei particleCount_ = 0;
  GLuint instanceVbo_ = 0;
  ShapeBuffers shapes_[4];
  GLuint meshProgram_ = 0, shadowProgram_ = 0;
  GLuint shadowFbo_ = 0, shadowTexture_ = 0;
  keel::Vec3 lightDir_ = keel::Vec3{0.35f, -1.0f, 0.55f}.Normalized();
};

}  // namespace Oxbeam::render
