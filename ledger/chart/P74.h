#pragma once
// Screen 74, "Cuentas Auxiliares": the auxiliary accounts of the 1990 chart
// (file 39), coded with DigitosAuxiliar digits. The upper levels are named
// from files 1, 2 and 3 or, when missing there, from the official chart,
// and those missing are created from it on saving; function 5 generates
// the auxiliary accounts of every subaccount of file 5.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TInforme;
class TTabla;

class TF74 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF74(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Grupo = nullptr;
  TEntrada* Subgrupo = nullptr;
  TEntrada* Cuenta = nullptr;
  TEntrada* NombreGrupo = nullptr;
  TEntrada* NombreSubgrupo = nullptr;
  TEntrada* NombreCuenta = nullptr;
  TTabla* Tabla1 = nullptr;
  TInforme* Informe1 = nullptr;

  // The divisor that turns an auxiliary code into its account: 10 raised
  // to Digitos - 3, 1 for 3 digits or fewer.
  static qint64 Escala(int Digitos);
  // Function 5: for every subaccount of file 5, its auxiliary code into
  // CTAAUX and the auxiliary account created when absent, named like the
  // subaccount's account when it has no name.
  void GenerarCuentasAuxiliares();

 protected:
  void PrimeraVez() override;

 private:
  void Barra1AntesdeLeer();
  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void Barra1Funcion(int Funcion);

};
