/*
 * Binds the material master table; lookups are inherited from StorageModel.
 */
#include "model/MaterialMaster.h"

MaterialMaster::MaterialMaster() { bindMasterTable("m_recipe_material", "recipe_material_id"); }

MaterialMaster::~MaterialMaster() = default;
