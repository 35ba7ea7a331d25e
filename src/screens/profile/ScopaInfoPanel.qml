import QtQuick
import Kit
import "../../ui/choices"

InfoPanel {
    Statistic { figureName: "totalGames"; key: "Statistic_Games"; art: "icons/cards"; width: parent.halfWidth }
    Statistic { figureName: "gamesWon"; key: "Statistic_Won"; art: "icons/trophy"; width: parent.halfWidth }
    Statistic { figureName: "settebello"; key: "Statistic_Settebello"; art: "icons/coin" }
    Statistic { figureName: "scopeTaken"; key: "Statistic_ScopeTaken"; art: "icons/broom" }
    Statistic { figureName: "scopeReceived"; key: "Statistic_ScopeReceived"; art: "result/loss" }

    rules: [
        ChoiceCard {
            labelName: "points"

            Picture { objectName: "iconPoints"; anchors.fill: parent }
        },
        ChoiceCard {
            labelName: "gameType"

            GameStyleUI {
                objectName: "iconsGameType"
                anchors.centerIn: parent
                iconSize: Math.min(parent.height, parent.width / Math.max(1, icons.length) - 4)
            }
        }
    ]
}
