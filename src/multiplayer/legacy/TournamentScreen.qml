import Kit

Page {
    ProgressBar { objectName: "progressBar"; width: parent.width }
    ScrollList { objectName: "ranking"; anchors { fill: parent; topMargin: 32 } }
}
