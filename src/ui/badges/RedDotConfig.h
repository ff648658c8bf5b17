/*
 * Defines the badge paths, each with the look of its badge. The dots in a path make the tree that
 * `RedDotManager` walks, so a path's prefix is its ancestor. Entries with "{0}" are patterns and
 * need filling before they name a particular node.
 */
#pragma once

#include "ui/badges/RedDotDefine.h"

/// The badge paths that the framework and the module agree on. Fill a "{0}" with `DynamicExpansion`.
namespace orrin::RedDotConfig {

inline const RedDotDefine Task{"Task", RedDotType::Normal};
// A child of "Task" through its path alone; the order of the definitions plays no part.
inline const RedDotDefine Task_Day{"Task.Day", RedDotType::Number};
inline const RedDotDefine Task_Chapter{"Task.Chapter", RedDotType::Number};
inline const RedDotDefine Task_Side{"Task.Side", RedDotType::Number};
// Filled with 3 this gives "Task.Day.3", a child of `Task_Day`. It shows a plain dot where its
// parent shows a count.
inline const RedDotDefine Task_Day_Dynamic{"Task.Day.{0}", RedDotType::Normal};
// "Military" has no definition here, yet the walk to this path makes a node for it.
inline const RedDotDefine Military_Infantry{"Military.Infantry", RedDotType::Normal};
inline const RedDotDefine Military_Cavalry{"Military.Cavalry", RedDotType::Normal};
inline const RedDotDefine Military_Bowman{"Military.Bowman", RedDotType::Normal};
inline const RedDotDefine Military_Equipment{"Military.Equipment", RedDotType::Normal};
inline const RedDotDefine ResBarItemDynamic{"ResBarItem.{0}", RedDotType::Normal};
inline const RedDotDefine RightBottomBtnDynamic{"RightBottomBtn.{0}", RedDotType::Normal};
inline const RedDotDefine ActivityEntranceDynamic{"ActivityEntrance.{0}", RedDotType::Normal};
inline const RedDotDefine Trade{"Trade", RedDotType::Normal};
inline const RedDotDefine TradeDynamic{"Trade.{0}", RedDotType::Normal};
inline const RedDotDefine SurvivorAllocate{"SurvivorAllocate", RedDotType::Normal};
inline const RedDotDefine SurvivorAllocate_Dynamic{"SurvivorAllocate.{0}", RedDotType::Normal};
// A pattern too, though its name lacks the "Dynamic" of others.
inline const RedDotDefine Chat{"Chat.{0}", RedDotType::Number};
// The same path, and so the same node, as `ActivityEntranceDynamic` filled with 94.
inline const RedDotDefine Activity94{"ActivityEntrance.94", RedDotType::Normal};
inline const RedDotDefine Activity94_Dynamic{"ActivityEntrance.94.{0}", RedDotType::Normal};
inline const RedDotDefine Activity95{"ActivityEntrance.95", RedDotType::Normal};
inline const RedDotDefine Activity95_Dynamic{"ActivityEntrance.95.{0}", RedDotType::Normal};
inline const RedDotDefine VIP_Root{"VIP", RedDotType::Normal};
// The pattern for the children of `VIP_Root`: filled with 2 it gives "VIP.2".
inline const RedDotDefine VIP{"VIP.{0}", RedDotType::Normal};
inline const RedDotDefine WorldTag{"WorldTag", RedDotType::Normal};
inline const RedDotDefine BigOder{"BigOder", RedDotType::Number};
inline const RedDotDefine Production_Building{"Production.building.{0}", RedDotType::Normal};
// An expansion keeps the type `None` unless the call passes another.
inline const RedDotDefine Production_Item{"Production.item.{0}", RedDotType::None};
inline const RedDotDefine Plaza{"Plaza", RedDotType::Normal};
inline const RedDotDefine Plaza_Descision{"Plaza.Descision", RedDotType::Normal};
/// One segment, so these do not count towards "Plaza".
inline const RedDotDefine Plaza_DescisionItem{"Plaza_DescisionItem_{0}", RedDotType::Normal};
inline const RedDotDefine Plaza_CitizenTalk{"Plaza.CitizenTalk", RedDotType::Normal};

} // namespace orrin::RedDotConfig
