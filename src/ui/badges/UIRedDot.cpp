/*
 * Loads and unloads a badge instance to match a count. SetNumber turns the count into an enabled
 * state, which loads or releases the instance; once it arrives, OnGetCallback finds its parts,
 * places it and fills in the text. The enabled state outlives hiding the form, so OnUIShow can
 * load the badge again.
 */
#include "ui/badges/UIRedDot.h"

#include "core/assets/AssetManager.h"
#include "core/util/OrrinExtUtil.h"
#include "engine/scene/types/Describe.h"
#include "ui/text/UICustomText.h"
#include "ui/util/OrrinExtRect.h"

namespace orrin {
namespace {

// The highest number written out: 99 appears as digits, 100 as "...".
constexpr int k_MaxShownNumber = 99;

} // namespace

void UIRedDot::Describe(TypeBuilder<UIRedDot>& type) {
    type.Base<Component>()
        .Field("s_RedDotPrefabAASK", &UIRedDot::s_RedDotPrefabAASK)
        .Field("m_Enable", &UIRedDot::m_Enable)
        .Field("m_Type", &UIRedDot::m_Type)
        .Field("m_position", &UIRedDot::m_position);
}

void UIRedDot::SetNumber(int number) {
    // Zero passes even when it is no change: m_Enable starts out true with a number of 0, and a
    // first SetNumber(0) has to turn it off. A repeated positive number does nothing.
    if (number == 0 || number != m_Number) {
        m_Number = number;
        SetEnable(number > 0);
    }
}

void UIRedDot::SetEnable(bool enable) {
    m_Enable = enable;
    if (enable) {
        LoadRedRender();
    } else {
        UnloadRedRender();
    }
}

void UIRedDot::SetType(RedDotType type) {
    if (std::exchange(m_Type, type) != type) {
        RefreshText();
    }
    // Needed for an unchanged type too, since RefreshText, which ends with the same call, was
    // skipped then.
    RefreshContainers();
}

void UIRedDot::SetPosition(float2 pos) {
    m_position = pos;
    OrrinExtUtil::ExtSetAnchoredPosition(m_RedDot, pos.x, pos.y);
}

void UIRedDot::SetAASKey(std::string_view customAASKey) {
    if (!customAASKey.empty()) {
        s_RedDotPrefabAASK = customAASKey;
    }
}

void UIRedDot::OnUIShow() {
    if (m_Enable) {
        LoadRedRender();
    }
}

void UIRedDot::LoadRedRender() {
    // A handler stands for a load that is under way or done, so a second instance is not requested
    // and just the text is brought up to date.
    if (m_assetHandler) {
        RefreshText();
        return;
    }
    // The component may be gone when the instance arrives, hence the test of self before the call.
    const auto onGet = [self = Ref(this)](const InstanceHandlerPtr& handle) {
        if (self) {
            self->OnGetCallback(handle);
        }
    };
    m_assetHandler = AssetManager::Instance().Instantiate(s_RedDotPrefabAASK, AssetType::UI, onGet,
                                                          InstantiationMode::Imediate, transform());
}

void UIRedDot::UnloadRedRender() {
    m_RedDot = nullptr;
    m_Text = nullptr;
    m_NoNumContainer = m_NumContainer = nullptr;
    ReleaseHandler(m_assetHandler);
}

void UIRedDot::OnGetCallback(const InstanceHandlerPtr& handle) {
    // SetAASKey may have changed the key while the load was running. If "A" was requested and "B"
    // set since, the arriving "A" is dropped and "B" is loaded.
    if (handle->mKey() != s_RedDotPrefabAASK) {
        // Left alone, the earlier key's instance would stay on show, and its handler would keep the right one out.
        UnloadRedRender();
        LoadRedRender();
        return;
    }
    m_RedDot = handle->mAsset();
    if (!m_RedDot) {
        return;
    }
    m_NoNumContainer = m_RedDot->transform()->Find("NoNumContainer");
    m_NumContainer = m_RedDot->transform()->Find("NumContainer");
    // Inactive objects are searched as well, because the text may sit in a container that is
    // switched off.
    m_Text = m_RedDot->GetComponentBelow<UICustomText>(Inactive::Include);
    PlaceBadge();
    RefreshText();
}

void UIRedDot::PlaceBadge() {
    const Ref<RectangleTransform> placeholder = RectangleTransform::Of(transform()->Find("RedDot"));
    m_RedDot->transform()->SetLocalPosition({0, 0, 0});
    m_RedDot->transform()->SetLocalScale(placeholder ? placeholder->localScale() : float3(1));
    // The placeholder's position also replaces m_position, through SetPosition.
    SetPosition(placeholder ? placeholder->anchoredPosition() : m_position);
}

void UIRedDot::RefreshText() {
    if (m_Text && m_Number > 0) {
        if (m_Type == RedDotType::Normal) {
            m_Text->SetLocalizedText("");
        } else if (m_Number > k_MaxShownNumber) {
            m_Text->SetLocalizedText("...");
        } else {
            ITextObjectExtension::SetText(m_Text, m_Number);
        }
    }
    if (m_Text) {
        // m_RedDot is set whenever m_Text is, since both are filled and cleared together. A load
        // from OnUIShow with the number still at 0 leaves the instance inactive.
        m_RedDot->SetActive(m_Number > 0 && m_Enable);
    }
    RefreshContainers();
}

void UIRedDot::RefreshContainers() {
    OrrinExtUtil::ExtSetActive(m_NoNumContainer, m_Type == RedDotType::Normal);
    OrrinExtUtil::ExtSetActive(m_NumContainer, m_Type == RedDotType::Number);
}

} // namespace orrin
