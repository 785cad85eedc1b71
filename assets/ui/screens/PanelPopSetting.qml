import QtQuick
import Kit

Dialog {
    id: dialog

    // Rows that belong together, on one white card.
    component Group: Box {
        default property alias rows: column.data

        width: parent.width
        height: column.height
        radius: 20
        color: Theme.card
        border { width: 2; color: Theme.line }

        Column { id: column; x: 16; width: parent.width - 2 * x }
    }

    property string newText

    sheetWidth: 690
    padding: 16

    ScrollView {
        objectName: "ScrollView"
        width: parent.width
        height: 990
        contentHeight: groups.height

        Column {
            id: groups
            x: 10
            width: parent.width - 2 * x
            spacing: 16
            topPadding: 8
            bottomPadding: 8

            Group {
                SettingItem {
                    objectName: "SettingItemFacebookLogIn"
                    icon: "ic_cloud"

                    Icon { objectName: "ImgFacebookLoged"; width: 32; sprite: "ic_check"; tint: Theme.blue }
                    Icon { objectName: "ImgAppleLoged"; width: 32; sprite: "ic_check" }
                }
                SettingItem { objectName: "SettingItemThemes"; icon: "ic_palette" }
                SettingItem { objectName: "SettingItemStatistics"; icon: "ic_chart" }
                SettingItem { objectName: "SettingItemLanguage"; iconTint: "white"; divider: false }
            }
            Group {
                SettingItem { objectName: "SettingItemSound"; icon: "ic_sound"; isToggle: true }
                SettingItem { objectName: "SettingItemVibration"; icon: "ic_vibration"; isToggle: true }
                SettingItem { objectName: "SettingItemThreeCards"; icon: "ic_cards_three"; isToggle: true }
                SettingItem { objectName: "SettingItemLeftHandMode"; icon: "ic_hand"; isToggle: true }
                SettingItem { objectName: "SettingItemScoringStandard"; icon: "ic_score"; divider: false }
            }
            Group {
                SettingItem { objectName: "SettingItemAutoHint"; icon: "ic_hint"; isToggle: true }
                SettingItem { objectName: "SettingItemEureka"; icon: "ic_star"; isToggle: true; newText: dialog.newText }
                SettingItem {
                    objectName: "SettingItemEnableIQMode"
                    icon: "ic_brain"
                    isToggle: true
                    newText: dialog.newText
                }
                SettingItem { objectName: "SettingItemShowMoveTime"; icon: "ic_clock"; isToggle: true }
                SettingItem { objectName: "SettingItemAutoHideToolbar"; icon: "ic_toolbar"; isToggle: true }
                SettingItem { objectName: "SettingItemSkipCollectAni"; icon: "ic_skip"; isToggle: true; divider: false }
            }
            Group {
                SettingItem { objectName: "SettingItemHowToPlay"; icon: "ic_help" }
                SettingItem { objectName: "SettingItemContactUs"; icon: "ic_mail" }
                SettingItem { objectName: "SettingItemShare"; icon: "ic_share" }
                SettingItem { objectName: "SettingItemFacebook"; icon: "ic_heart" }
                SettingItem { objectName: "SettingItemPrivacy"; icon: "ic_shield" }
                SettingItem { objectName: "SettingItemAbout"; icon: "ic_info"; divider: false }
            }
            Group {
                SettingItem { objectName: "SettingItemExit"; icon: "ic_exit"; iconTint: Theme.red; divider: false }
            }
        }
    }
}
