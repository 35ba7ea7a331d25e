import QtQuick

InfoPanel {
    Statistic { figureName: "totalGames"; key: "Statistic_Games"; art: "icons/cards"; width: parent.halfWidth }
    Statistic { figureName: "gamesWon"; key: "Statistic_Won"; art: "icons/trophy"; width: parent.halfWidth }
    Statistic { figureName: "maxScore"; key: "Statistic_BestScore"; art: "icons/crown" }
    Statistic { figureName: "carichi"; key: "Statistic_Carichi"; art: "icons/star" }
    Statistic { figureName: "totalDays"; key: "Statistic_Days"; art: "icons/daily_prize" }
}
