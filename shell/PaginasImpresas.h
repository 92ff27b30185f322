#pragma once
// The printed-page forms of the official statements and of the promissory
// notes and receipts. They stay hidden for the whole run; the screens that
// print them fill and print them. Their layouts come with those screens.

#include <QPointer>
#include <QString>
#include <QWidget>

class TFPaginaImpresa : public QWidget {
  Q_OBJECT

 public:
  TFPaginaImpresa(const QString& Nombre, const QString& Titulo, QWidget* Parent = nullptr);
};

// The page forms by their names ("FPyG", "FBal1", "FBal2", "F60D", "F60A",
// "F60C", "F60B", "F60E"), created in that order; null before.
TFPaginaImpresa* PaginaImpresa(const QString& Nombre);
// Creates the eight page forms, hidden.
void CrearPaginasImpresas();
// Frees them (at the end of the program).
void LiberarPaginasImpresas();
