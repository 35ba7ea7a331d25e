import Engine

// Use this, never QtQuick's own: it has the same color, radius, border and gradient, and stays smooth at any scale.
BoxItem {}
