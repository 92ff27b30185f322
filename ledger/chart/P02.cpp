/*
 * Adds the two levels above an account to the shared level screen for file 3. They are hidden
 * fields, cut from the account code after each read and then checked and shown by name.
 */
#include "ledger/chart/P02.h"

#include "controls/Entrada.h"
#include "ledger/chart/CamposNiveles1990.h"
#include "recordbar/Barra.h"

TF02::TF02(QWidget* Propietario) : TPantallaNivel1990(Propietario, 3) {
  Grupo = new TEntrada(this, this,
                       {.Name = QStringLiteral("Grupo"), .Left = 10, .Top = 106, .Barra = 1,
                        .Field = QStringLiteral("GRU"), .Tipo = Entero, .LongitudEdit = 1,
                        .Titulo = QStringLiteral("Grupo"), .Visible = false});
  Subgrupo = new TEntrada(this, this,
                          {.Name = QStringLiteral("Subgrupo"), .Left = 10, .Top = 134, .Barra = 1,
                           .Field = QStringLiteral("SUB"), .Tipo = Entero, .LongitudEdit = 2,
                           .Titulo = QStringLiteral("Subgrupo"), .Visible = false});
  NombreGrupo = NombreNivelSuperior("NombreGrupo", QStringLiteral("Grupo"), 106);
  NombreSubgrupo = NombreNivelSuperior("NombreSubgrupo", QStringLiteral("Subgrupo"), 134);
  CompletarNivel();
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Loaded();
}

void TF02::Barra1DespuesdeLeer() {
  // Integer division drops digits: account 430 gives group 430 / 100 = 4 and subgroup 430 / 10 =
  // 43.
  const int codigo = Codigo->Ve();
  Grupo->setVe(codigo / 100);
  Subgrupo->setVe(codigo / 10);
  // When the group check fails the subgroup is not checked.
  if (!ComprobarNivel1990(1, codigo / 100, NombreGrupo, Barra1)) return;
  ComprobarNivel1990(2, codigo / 10, NombreSubgrupo, Barra1);
}
