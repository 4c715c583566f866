#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "characters/assets/ItemBundles.h"
#include "characters/dressing/CharacterController.h"
#include "characters/dressing/CharacterSignals.h"
#include "engine/scene/Node.h"

namespace nuvo {

class Template;
struct ChangeColorSignal;
struct UICategoryButtonSelectSignal;

/// Owns the girls, or the boys, for the whole run: makes them, keeps them by name and loads their items.
class DressController : public GameView {
 public:
  /// Plays on a mesh that has just been put on.
  std::shared_ptr<Template> skinnedParticleEffectTemplate;

  ItemBundles bundles;

  /// The name of the boutique's category on show.
  std::string currentCategory;
  /// The categories in which the player chose something, and the items that have paid their coins.
  std::set<std::string> changedCategory, changedDress;
  /// The first item category of the panel's open category.
  AssetCategoryType mCurCategoryType = AssetCategoryType::None;

  /// The main doll's node, and its parent, which outlives scenes.
  Ref<Node> mCharacterTrans, mCharacterRootTrans;
  /// The same two of the doll made last.
  Ref<Node> mCurCharacterTrans, pParentTrans;

  virtual Ref<CharacterController> MainCharacter() const = 0;
  virtual Ref<CharacterController> CurrentCharacter() const = 0;

  /// Destroys the doll of that name with all it wears. Its root stays.
  void RemoveCharacterController(const std::string& name);
  void ShowOrHideCharacters(bool show);
  void SaveMainCharacterClothRecord();
  /// Destroys the meshes of an item that nobody will wear, once they have arrived.
  void Discard(std::shared_ptr<NuvoAssetData> item);

 protected:
  void AddListeners() override;
  /// A bare skeleton that rays can hit, under a new root; empty, with an error, without that template.
  Ref<Node> CreateDoll(std::string_view templatePath, const std::string& name, float capsuleCenter,
                       float capsuleHeight);
  /// Replaces a doll of the same name.
  void Register(const std::string& name, Ref<CharacterController> character);
  void KeepAsMain(const CharacterController& character);
  Ref<CharacterController> FindCharacter(const std::string& name) const;

 private:
  void ChangeColor(Color color);
  Routine CleanWhenLoaded(std::shared_ptr<NuvoAssetData> item);

  std::map<std::string, Ref<CharacterController>> dicCharacters_;

  Inject<UICategoryButtonSelectSignal> categoryButtonSelectSignal{this};
  Inject<ChangeColorSignal> changeColorSignal{this};
};

/// An owner's dolls by their own class.
template <class Character>
class DressControllerOf : public DressController {
 public:
  Ref<Character> mCharacterController;
  /// The doll made last. A scene that makes its own sets this back to the main one when it ends.
  Ref<Character> mCurCharacterController;

  Ref<CharacterController> MainCharacter() const override { return mCharacterController; }
  Ref<CharacterController> CurrentCharacter() const override { return mCurCharacterController; }
};

}  // namespace nuvo
