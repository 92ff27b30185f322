#pragma once
// Screen 144, "Modelo 349": the return of intra-Community operations, one
// declaration per fiscal year, kind and period (file 432) with its
// operator lines (file 433). A declaration not yet saved is offered to be
// calculated from the invoice register, with both months of a change of
// periodicity when the previous month's ordinary declaration is missing;
// the lines are numbered again from 2 before every save; button 7 saves
// and, once the save has committed, writes the agency file; outputs 21 to
// 25 list the lines with their key letters.

#include <QList>
#include <QString>

#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TTabla;
struct TColumna;
struct TLineaOperador349;

class TF144 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF144(QWidget* Propietario = nullptr);
  ~TF144() override;

  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TEntrada* Ano = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* Periodo = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* DeclaracionAnterior = nullptr;
  TEntrada* Periodicidad = nullptr;

  TTabla* Tabla1 = nullptr;
  TEntrada* AnoLinea = nullptr;
  TEntrada* TipoLinea = nullptr;
  TEntrada* PeriodoLinea = nullptr;
  TEntrada* Linea = nullptr;
  TEntradaConsulta* Pais = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* BaseImponible = nullptr;
  TEntrada* Clave = nullptr;
  TEntrada* Rectificacion = nullptr;
  QGroupBox* GrupoAnterior = nullptr;
  TEntrada* BaseDeclarada = nullptr;
  TEntrada* PeriodoDeclarado = nullptr;
  TEntrada* EjercicioDeclarado = nullptr;

  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;

  // True only while the save of button 7 runs.
  bool SiGenerarFichero = false;
  // The previous month's ordinary declaration is not saved.
  bool NoExisteAnterior = false;
  bool PrimerPaso = false;
  // The key letter of the listing line being printed.
  QString TipoClave;

  void TipoDeclaracionSalidaconCambio();
  void Barra1AntesdeLeer();
  void Barra1DespuesdeLeer();
  void Barra1ComprobarListado(bool& SiListar);
  void Barra1Funcion(int Funcion);
  void Barra1AntesdeGrabar();
  void OcultarAnterior();
  void MostrarAnterior();
  void Tabla1Escritura(const TColumna& Columna, QString& Valor);
  void LeerClaveListado();
  void EscribirClaveListado(QObject* Control, QString& Texto);
  void CalcularModelo349(bool Acumular);
  // Button 7: saves, then writes the file from the lines as committed.
  void GenerarFichero349();
  // The listing of the lines to the bar's output Salida (21 to 25); the
  // declaration is saved first.
  void ListarLineas(int Salida);
  // The listing's title for a declaration's year and period.
  static QString TituloListado(int Ejercicio, int Periodo);

  // The operator lines of the buffer, and the buffer rewritten from lines.
  QList<TLineaOperador349> Lineas() const;
  void CargarLineas(const QList<TLineaOperador349>& Lineas);

 protected:
  void PrimeraVez() override;
};
