#pragma once
// Screen 125, "Modelo 193": the annual return of withholdings on income
// from movable capital, one return per fiscal year and kind (file 418)
// with one line per perceptor (file 419). A return not yet saved is
// offered to be calculated from the ledger; the totals follow the lines;
// function 7 saves and, once the save has committed, checks the stored
// lines and writes the agency file; function 10 prints the withholding
// certificates; outputs 21 to 25 list the draft.

#include <QList>
#include <QString>

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TTabla;
struct TPerceptor193;

class TF125 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF125(QWidget* Propietario = nullptr);
  ~TF125() override;

  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* DeclaracionAnterior = nullptr;

  TTabla* Tabla1 = nullptr;
  TEntrada* EjercicioDetalle = nullptr;
  TEntrada* TipoDetalle = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Entrada1 = nullptr;  // the perceptor's name
  TEntrada* Representante = nullptr;
  TEntradaConsulta* CodigoProvincia = nullptr;
  TEntrada* ClavePercepcion = nullptr;
  TEntrada* Naturaleza = nullptr;
  TEntrada* Modalidad = nullptr;
  TEntrada* Base = nullptr;
  TEntrada* Porcentaje = nullptr;
  TEntrada* Retencion = nullptr;
  TEntrada* AnoDevengo = nullptr;

  TEntrada* TotalPerceptores = nullptr;
  TEntrada* TotalBase = nullptr;
  TEntrada* TotalRetenciones = nullptr;

  // The writer's check list, and the draft listing.
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;

  // True only while function 7 saves the return.
  bool Generar = false;
  bool PrimerPaso = false;

  void TipoDeclaracionSalidaconCambio();
  void Barra1DespuesdeLeer();
  void Barra1ComprobarListado(bool& SiListar);
  void Barra1Funcion(int Funcion);
  void BaseSalidaconCambio();
  void AnoDevengoExit();
  void AsignarNaturalezas193();
  void CalcularTotales193();
  void CalcularModelo193();
  // Function 7: saves, then checks the stored lines and writes the file.
  void GenerarFichero();
  // Function 10: the certificate of the selected line, or of every line.
  void EmitirCertificados();
  void ListarBorrador(int Salida);

  // The perceptor lines of the buffer, and the buffer rewritten from them.
  QList<TPerceptor193> Lineas() const;
  void CargarLineas(const QList<TPerceptor193>& Lineas);

 protected:
  void PrimeraVez() override;
};
