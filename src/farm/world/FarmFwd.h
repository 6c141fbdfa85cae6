/*
 * Declares the farm's types by name alone, so that headers can hold handles to them without
 * including one another's definitions.
 */
#pragma once

namespace MrlApp::Scenes::Farm {

class FarmBg;
class FarmCamera;
class FarmEvent;
class FarmFrame;
class FarmFunction;
class FarmItems;
class FarmManager;
class FarmMap;
class FarmSound;
class FarmTemplates;
class FarmTouch;
class IItemBase;
class PartsAvatar;
class PartsFarmObj;
class PartsGrid;
class PartsGridArea;
class PartsItem;
class PartsItemDummy;
class RootList;
struct FarmStartData;

}  // namespace MrlApp::Scenes::Farm
