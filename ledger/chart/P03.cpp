/*
 * Adds the group above a subgroup to the shared level screen for file 2, as a hidden field that is
 * worked out and checked after each read.
 */
#include "ledger/chart/P03.h"

#include "controls/Entrada.h"
#include "ledger/chart/CamposNiveles1990.h"
#include "recordbar/Barra.h"

TF03::TF03(QWidget* Propietario) : TPantallaNivel1990(Propietario, 2) {
  Grupo = new TEntrada(this, this,
                       {.Name = QStringLiteral("Grupo"), .Left = 10, .Top = 106, .Barra = 1,
                        .Field = QStringLiteral("GRU"), .Tipo = Entero, .LongitudEdit = 1,
                        .Titulo = QStringLiteral("Grupo"), .TituloEsp = 80, .EdicionWidth = 30, .Visible = false});
  NombreGrupo = NombreNivelSuperior("NombreGrupo", QStringLiteral("Grupo"), 106);
  CompletarNivel();
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Loaded();
}

void TF03::Barra1DespuesdeLeer() {
  // Dropping the last digit gives the group: 43 / 10 = 4.
  const int grupo = Codigo->Ve() / 10;
  Grupo->setVe(grupo);
  ComprobarNivel1990(1, grupo, NombreGrupo, Barra1);
}
