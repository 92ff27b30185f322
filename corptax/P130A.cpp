/*
 * Builds a small window with one column of six read-only amounts inside a group box. The
 * constructor does all the work: it creates the bar, the group and the entries, applies the bar's
 * options, hides the bar and then locks the boxes. It loads no figures itself.
 */
#include "corptax/P130A.h"

#include <QGroupBox>

#include "controls/EditVZK.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

TF130A::TF130A(TFormulario* Duena) : TSubFormulario(Duena) {
  setObjectName(QStringLiteral("F130A"));
  setWindowTitle(QStringLiteral("Ejercicios anteriores"));
  resize(400, 200);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Grupo = new QGroupBox(QStringLiteral("Correcciones valorativas por deterioro"), this);
  Grupo->setObjectName(QStringLiteral("Grupo"));
  Grupo->setGeometry(8, 8, 384, 184);
  // One caption per box, counted from 0 while Casilla counts from 1, hence at(i - 1) below. A
  // change in the number of boxes must reach this list, both loops and the array in the class.
  const QStringList titulos = {QStringLiteral("Pérdida por deterioro final 2007"),
                               QStringLiteral("Pérdida por deterioro final 2008"),
                               QStringLiteral("(+/-) Variacion a pérdidas y g."),
                               QStringLiteral("(+) Variación contra pat. neto"),
                               QStringLiteral("(-) Salidas y reducciones"),
                               QStringLiteral("(+/-) Traspasos y otras variac.")};
  for (int i = 1; i <= 6; ++i) {
    Casilla[i] = new TEntrada(this, Grupo,
                              {.Name = QStringLiteral("Casilla%1").arg(i), .Left = 10, .Top = 20 + (i - 1) * 26,
                               .Barra = 1, .Tipo = Importe, .Titulo = titulos.at(i - 1), .TituloEsp = 220,
                               .EdicionWidth = 120, .NoGrabar = true});
  }
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Construir = true});
  Barra1->hide();
  OnShow = MostrarVentana;
  Loaded();
  // FormActivate: euros, and nothing to type.
  for (int i = 1; i <= 6; ++i) {
    Casilla[i]->Moneda = MEEuros;
    // Edicion is tested because an entry may have no edit control.
    if (Casilla[i]->Edicion) Casilla[i]->Edicion->setReadOnly(true);
  }
}
