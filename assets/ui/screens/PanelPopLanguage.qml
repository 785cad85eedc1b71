import QtQuick
import Kit

Dialog {
    sheetWidth: 680
    closable: false

    // In the order of the language indices.
    Flow {
        objectName: "Content"
        width: parent.width
        spacing: 16

        LanguageItem { objectName: "LanguageItemEnglish"; text: "English" }
        LanguageItem { objectName: "LanguageItemJapanese"; text: "日本語" }
        LanguageItem { objectName: "LanguageItemRussian"; text: "Русский" }
        LanguageItem { objectName: "LanguageItemGerman"; text: "Deutsch" }
        LanguageItem { objectName: "LanguageItemFrench"; text: "Français" }
        LanguageItem { objectName: "LanguageItemPortuguese"; text: "Português" }
        LanguageItem { objectName: "LanguageItemSpanish"; text: "Español" }
        LanguageItem { objectName: "LanguageItemKorean"; text: "한국어" }
        LanguageItem { objectName: "LanguageItemItalian"; text: "Italiano" }
        LanguageItem { objectName: "LanguageItemPolish"; text: "Polski" }
        LanguageItem { objectName: "LanguageItemDutch"; text: "Nederlands" }
        LanguageItem { objectName: "LanguageItemChinese"; text: "简体中文" }
        LanguageItem { objectName: "LanguageItemTraditional"; text: "繁體中文" }
    }
    StandardButton { objectName: "BtnSelect"; anchors.horizontalCenter: parent.horizontalCenter }
}
