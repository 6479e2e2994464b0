// Puts the body colour and wheel style chosen in the garage onto the chosen taxi's
// shared materials when the scene starts.
#pragma once

#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

class ChangeTextures : public engine::BehaviourOf<ChangeTextures> {
 public:
  static constexpr const char* kClassName = "ChangeTextures";
  std::vector<engine::MaterialRef> TaxibodyMaterial, TaxiWheelMaterial;  // taxi 1 to 4
  std::vector<engine::TextureRef> TaxiOnebodyTexture, TaxiTwobodyTexture, TaxiThreebodyTexture, TaxiFourbodyTexture;
  std::vector<engine::TextureRef> TaxiWheelTexture;

  void fields(engine::FieldVisitor& v) override;
  void onFirstFrame() override;
};
