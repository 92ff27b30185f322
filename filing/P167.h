#pragma once
// Screen 167, "Operaciones con partes vinculadas": document 22, the
// transactions of the year with each kind of related party, the balances
// outstanding with them on the asset and the liability side, and the
// amounts received by senior management and the board; typed in, with its
// sub-totals in every column, its rows shown and renumbered by format, and
// a save that leaves zero boxes out.

#include <QMap>

#include "filing/FormularioAnexoMemoria.h"

class QLabel;

class TF167 : public TFormularioAnexoMemoria {
  Q_OBJECT

 public:
  explicit TF167(QWidget* Propietario = nullptr);

  void TotalesPagina1_1();
  void TotalesPagina1_2();
  void TotalesPagina1_3();
  void TotalesPagina1_4();
  void TotalesPagina1_5();
  void TotalesPagina2_1();
  void TotalesPagina2_2();
  void TotalesPagina2_3();
  void TotalesPagina3_1();
  void TotalesPagina3_2();
  void TotalesPagina3_3();
  void TotalesPagina3_4();
  void TotalesPagina3_5();
  void TotalesPagina4_1();
  void TotalesPagina4_2();
  void TotalesPagina4_3();
  void TotalesPagina5_1();
  void TotalesPagina5_2();
  void TotalesPagina5_3();
  void OrganizarFormato() override;
  QList<QPair<int, double>> CasillasGrabar() const override;
  QList<TPaginaAnexo> PaginasImprimir(bool Anterior) const override;

  // The caption of a row, by the box of its first column (tabs 1 to 3) or
  // its box (tabs 4 and 5).
  QMap<int, QLabel*> Rotulos;

 private:
  // Each rule in all seven columns: the column bases of tab 1 (100 +
  // 30k) and of tabs 2 and 3 (400 + 30k).
  void EnColumnas(int Primera, const std::function<void(int Base)>& Regla);
  void Renumerar(int Casilla, QChar Caracter);
};
