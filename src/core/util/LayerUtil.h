/*
 * Looks up each layer's number by its name at compile time, and derives each mask from the number
 * of the same name. A mask fits a raycast or a camera's culling mask, a number fits a call that
 * sets one object's layer. Default and SceneViewOnly have a number but no mask.
 */
#pragma once

#include "engine/scene/Layers.h"

/// The numbers of the layers that the framework uses, and masks that hold only one of them.
namespace orrin::LayerUtil {

// The string decides which layer is meant, not the constant's own name, so a renamed layer has to
// be changed inside the quotes.
inline constexpr int Layer_Default = Layers::NumberOf("Default");
inline constexpr int Layer_Terrain = Layers::NumberOf("Terrain");
inline constexpr int Layer_CameraRaycast = Layers::NumberOf("CameraRaycast");
inline constexpr int Layer_SceneRender = Layers::NumberOf("SceneRender");
inline constexpr int Layer_ShadowDisable = Layers::NumberOf("ShadowDisable");
inline constexpr int Layer_Collider = Layers::NumberOf("Collider");
inline constexpr int Layer_UIModel = Layers::NumberOf("UIModel");
inline constexpr int Layer_HUDUI = Layers::NumberOf("HUDUI");
inline constexpr int Layer_HUDWorld = Layers::NumberOf("HUDWorld");
inline constexpr int Layer_StaticObstacle = Layers::NumberOf("StaticObstacle");
inline constexpr int Layer_SceneViewOnly = Layers::NumberOf("SceneViewOnly");
inline constexpr int Layer_WorldCanvas = Layers::NumberOf("WorldCanvas");

// Masks can be joined with `|` to cover several layers.
inline constexpr LayerMask LayerMask_Terrain = Layers::MaskOf(Layer_Terrain);
inline constexpr LayerMask LayerMask_CameraRaycast = Layers::MaskOf(Layer_CameraRaycast);
inline constexpr LayerMask LayerMask_SceneRender = Layers::MaskOf(Layer_SceneRender);
inline constexpr LayerMask LayerMask_ShadowDisable = Layers::MaskOf(Layer_ShadowDisable);
inline constexpr LayerMask LayerMask_Collider = Layers::MaskOf(Layer_Collider);
inline constexpr LayerMask LayerMask_UIModel = Layers::MaskOf(Layer_UIModel);
inline constexpr LayerMask LayerMask_HUDUI = Layers::MaskOf(Layer_HUDUI);
inline constexpr LayerMask LayerMask_HUDWorld = Layers::MaskOf(Layer_HUDWorld);
inline constexpr LayerMask LayerMask_StaticObstacle = Layers::MaskOf(Layer_StaticObstacle);
inline constexpr LayerMask LayerMask_WorldCanvas = Layers::MaskOf(Layer_WorldCanvas);

} // namespace orrin::LayerUtil
