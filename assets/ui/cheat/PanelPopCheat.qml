import QtQuick
import Kit

Dialog {
    component Line: Row { spacing: 16 }
    component Field: InputField { width: 298; height: Theme.buttonHeight; maximumLength: 32 }
    component Command: StandardButton { width: 298; btnType: StandardButton.Blue; textSize: 28 }

    sheetWidth: 676
    title: "Developer"

    Label { objectName: "TextCurrentDeal"; width: parent.width; color: Theme.secondary }
    Line {
        Field { objectName: "InputFieldCoin"; placeholder: "Coins" }
        Command { objectName: "BtnAddCoin"; text: "Add coins" }
    }
    Line {
        Field { objectName: "InputFieldJumpLevel"; placeholder: "Level, 1 to 204" }
        Command { objectName: "BtnJumpLevel"; text: "Jump to level" }
    }
    Rectangle { width: parent.width; height: 2; color: Theme.line }
    Line {
        Field { objectName: "TimeInputField"; width: 193; placeholder: "Seconds" }
        Field { objectName: "MovesInputField"; width: 193; placeholder: "Moves" }
        Field { objectName: "ScoreInputField"; width: 194; placeholder: "Score" }
    }
    Line {
        Command { objectName: "BtnJumpLevelWithParam"; text: "Win with these"; btnType: StandardButton.Green }
        Command { objectName: "BtnFastWin"; text: "Win now"; btnType: StandardButton.Green }
    }
    Rectangle { width: parent.width; height: 2; color: Theme.line }
    CheckBox { objectName: "CheckBoxButton"; width: parent.width; text: "Count analytics events" }
    Line {
        Command { objectName: "BtnLogRst"; text: "Analytics check" }
        Command { objectName: "BtnMediationDebugger"; text: "Ad debugger" }
    }
    Command {
        objectName: "BtnCleanData"
        width: parent.width
        text: "Erase all data and quit"
        icon: "ic_trash"
        btnType: StandardButton.Custom
        customColor: Theme.red
    }
}
