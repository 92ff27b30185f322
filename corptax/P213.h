#pragma once
// Screen 213, "Deducciones para determinadas actividades": the deductions
// for particular activities generated in each accounting period (file
// 166), with the amounts that set their limit. The fields shown, their
// captions and their order follow the start year of the period; the
// screen is an annex of the return (the cycle of TCicloAnexo).

#include <QString>
#include <memory>
#include <vector>

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TCicloAnexo;
class TEntrada;
class TEntradaConsulta;

// Deduction field Numero (1 to 71, column DED + Numero): its caption, its
// display position (1 to 71, each used once) and whether a period that
// starts in Ano shows it.
QString TituloDeduccion(int Numero, int Ano);
int PosicionDeduccion(int Numero);
bool DeduccionVisible(int Numero, int Ano);
// Limit field Numero (1 to 3) in a period of Ano.
bool LimiteVisible(int Numero, int Ano);

// Where ColocarDeducciones puts a shown field: column 1 to 3, row 1 to 17.
struct TColocacionDeduccion {
  int Numero = 0;
  int Columna = 0;
  int Fila = 0;
};
// The shown fields (Visible(n) for n = 1 to 71) in display order, 17 a column.
std::vector<TColocacionDeduccion> ColocacionDeducciones(const std::vector<int>& Visibles);

class TF213 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF213(QWidget* Propietario = nullptr);
  ~TF213() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  QGroupBox* GrupoDeducciones = nullptr;
  QGroupBox* GrupoLimites = nullptr;
  TArreglo<TEntrada*, 1, 71> Deduccion{};
  TArreglo<TEntrada*, 1, 3> Limite{};

  void PeriodoSalidaconCambio();
  void ColocarDeducciones();
  TCicloAnexo& Ciclo() { return *ciclo_; }

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  // Every field shown, then those of a period starting in Ano hidden, the
  // captions of that year and the layout.
  void MostrarAno(int Ano);
  std::unique_ptr<TCicloAnexo> ciclo_;
};
