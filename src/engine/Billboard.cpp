// Billboards copy the camera's rotation rather than looking at its position: with an
// orthographic camera every marker should stay flat to the screen wherever it stands.
#include "engine/Billboard.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace keel {

void Billboard::FaceCamera() {
  Camera* camera = Camera::Main(GetScene());
  if (!camera) return;
  GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace keel
