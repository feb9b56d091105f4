/*
 * Gives a block its pictures and its body, and turns the life left after damage into one of three
 * pictures. The overrides pass each event on to SiegeObject and add what is particular to a block:
 * its damage state, and word to the context that the world has been damaged.
 */
#include "siege/world/blocks/Block.h"

#include <utility>

#include "engine/display/SmartDisplayObject.h"
#include "siege/graphics/WorldArt.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/blocks/BlockModelFactory.h"

namespace {

std::shared_ptr<GraphicalObject> manifactureGraphics(ISiegeContext& context, const std::string& typename_,
                                                     const SiegeObjectModel& model) {
    // State 0 has no suffix and the later ones count from 2, so a cracked block's entry ends in
    // "_2" and a nearly broken one's in "_3".
    auto stateImage = [&](int state) {
        std::string entry = "blocks/";
        entry.append(typename_).append("/").append(SiegeObjectShapes::name(model.shape));
        if (state > 0) entry.append("_").push_back(static_cast<char>('1' + state));
        return WorldArt::image(context, entry, true);
    };
    auto smart = std::make_shared<SmartDisplayObject>("Block_" + typename_, stateImage(0), stateImage(1),
                                                      stateImage(2));
    return std::make_shared<GraphicalObject>(smart, static_cast<float>(model.dimensions.x),
                                             static_cast<float>(model.dimensions.y));
}

}  // namespace

// An unknown modelID throws std::invalid_argument out of the constructor; loadLevel() catches it
// and skips the block.
Block::Block(ISiegeContext& context, const std::string& typename_, int materialID_, int modelID_,
             SiegeObjectMaterial material_)
    : SiegeObject(context, typename_, std::move(material_), BlockModelFactory::generate(modelID_),
                  manifactureGraphics(context, typename_, BlockModelFactory::generate(modelID_))),
      materialID(materialID_),
      modelID(modelID_) {
    setPhysics(material, model.dimensions.x, model.dimensions.y, model.shape);
}

void Block::onCollision(const CollisionData& e) {
    // A projectile's touch marks the world as damaged whatever harm the blow does.
    if (e.collider && e.collider->gameObject && e.collider->gameObject->asProjectile())
        context_->setWorldDamaged();
    SiegeObject::onCollision(e);
}

void Block::heal() {
    SiegeObject::heal();
    setDamageState(0, false, true);
}

void Block::damage(double amount, bool silent) {
    SiegeObject::damage(amount, silent);
    if (dead) return;
    // The lower limit is tested first because a life of 30 passes both tests: 30 shows state 2, 70
    // shows state 1, and 71 changes nothing.
    if (life <= STATE_2_LIFE)
        setDamageState(2, true, silent);
    else if (life <= STATE_1_LIFE)
        setDamageState(1, true, silent);
}

void Block::die(bool fx, bool silent) {
    // removeObject() passes fx as false, so clearing a level does not count as damage.
    if (fx) context_->setWorldDamaged();
    SiegeObject::die(fx, silent);
}

void Block::playSoundDamaged() { context_->sounds().playSoundObjectDamageBlock(materialID); }
void Block::playSoundDead() { context_->sounds().playSoundObjectDieBlock(materialID); }
