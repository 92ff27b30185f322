#pragma once
// The Tab order of a screen laid out by hand: its fields in the order the
// eye reads them, whatever the order they were created in.

class QWidget;

// Puts the tab stops under Raiz (visible or not: a page shown later keeps
// its order) in reading order: the controls of each container row by row
// from the top and, within a row, from the left; a container (a group, a
// panel, a notebook's page) is walked whole where it stands. Raiz's
// layout, if it has one, is run first. Controls whose
// tops lie within the height of a row's first control share that row.
// Groups laid out in columns whose rows do not line up (a tall group beside
// several lower ones) are walked down each column, from the left.
void OrdenarTabulacion(QWidget* Raiz);

// Every check box of a field under Raiz becomes a tab stop (StopenCheck),
// where its field stands in the order: on a screen whose marks are typed
// as its other fields are, Tab reaches them.
void CasillasEnTabulacion(QWidget* Raiz);
