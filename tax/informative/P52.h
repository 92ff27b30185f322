#pragma once
// Screen 52, "Modelo 347" (the releases before 15.2): the annual return of
// operations with third parties, one declaration per fiscal year and kind
// (file 425) with its declared parties (file 426) and rented properties
// (file 427). A declaration not yet saved is offered to be calculated from
// the invoice register; the lines are reordered before every save; buttons
// 5 to 7 save and then produce the printed form, its PDF or the agency's
// file; button 10 prints the letters to the declared parties.

#include "controls/Formulario.h"

class QTabWidget;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TTabla;
struct TLineaDeclarado347;

class TF52 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF52(QWidget* Propietario = nullptr);
  ~TF52() override;

  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TBarra* Barra3 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* DeclaracionAnterior = nullptr;
  QTabWidget* Cuaderno = nullptr;

  // "Declarados".
  TTabla* Tabla1 = nullptr;
  TEntrada* AnoDeclarado = nullptr;
  TEntrada* TipoDeclarado = nullptr;
  TEntrada* LineaDeclarado = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* NIFRepresentante = nullptr;
  TEntrada* Seguro = nullptr;
  TEntrada* Local = nullptr;
  TEntradaConsulta* CampoProvincia = nullptr;
  TEntradaConsulta* CampoPais = nullptr;
  TEntrada* Importe = nullptr;
  TEntrada* Importe1 = nullptr;
  TEntrada* Importe2 = nullptr;
  TEntrada* Importe3 = nullptr;
  TEntrada* Importe4 = nullptr;
  TEntrada* Sujetas = nullptr;
  TEntrada* Sujetas1 = nullptr;
  TEntrada* Sujetas2 = nullptr;
  TEntrada* Sujetas3 = nullptr;
  TEntrada* Sujetas4 = nullptr;
  TEntrada* Metalico = nullptr;
  TEntrada* EjercicioMetalico = nullptr;

  // "Inmuebles".
  TTabla* Tabla2 = nullptr;
  TEntrada* AnoInmueble = nullptr;
  TEntrada* TipoInmueble = nullptr;
  TEntrada* LineaInmueble = nullptr;
  TEntrada* NombreArrendatario = nullptr;
  TEntrada* NIFArrendatario = nullptr;
  TEntrada* NIFRepresentanteInmueble = nullptr;
  TEntrada* ImporteInmueble = nullptr;
  TEntrada* Situacion = nullptr;
  TEntrada* Catastral = nullptr;
  TEntradaConsulta* TipodeVia = nullptr;
  TEntrada* Domicilio = nullptr;
  TEntrada* NumeroVia = nullptr;
  TEntrada* Escalera = nullptr;
  TEntrada* Piso = nullptr;
  TEntrada* Puerta = nullptr;
  TEntrada* Bloque = nullptr;
  TEntrada* Portal = nullptr;
  TEntrada* Complemento = nullptr;
  TEntrada* Poblacion = nullptr;
  TEntrada* Municipio = nullptr;
  TEntradaConsulta* CodMunicipio = nullptr;
  TEntradaConsulta* Provincia = nullptr;
  TEntrada* Postal = nullptr;

  // 0 nothing, 1 printed form, 2 PDF, 3 agency file: set while buttons 5
  // to 7 save.
  int QueGenerar = 0;
  // The municipalities' look-up range the property's postcode leaves
  // (0 and 0 with none).
  int MunicipioDesde = 0;
  int MunicipioHasta = 0;

  // The screen of the later releases (TFModelo347) shares this one and
  // replaces the handlers whose rules differ.
  virtual void EjercicioSalidaconCambio();
  virtual void HabilitarTrimestres();
  void TipoDeclaracionSalidaconCambio();
  virtual void Barra1DespuesdeLeer();
  // NoGrabar refuses the save.
  virtual void Barra1AntesdeGrabar(bool& NoGrabar);
  virtual void Barra1Funcion(int Funcion);
  void Barra3Funcion(int Funcion);
  // After a party line is read.
  virtual void Barra2DespuesdeLeer();
  virtual void CampoProvinciaSalidaconCambio();
  void ImportesSalidaconCambio();
  void SujetasSalidaconCambio();
  void EjercicioMetalicoSalidaconCambio();
  void PostalSalidaconCambio();
  virtual void CalcularModelo347();
  // The listing of the party lines ("Datos 347") to the bar's output
  // Salida (21 to 25); the declaration is saved first.
  virtual void ListarDeclarados(int Salida);
  // Button 10: the letters to the parties of the saved declaration, all of
  // them or the selected line's.
  void EmitirCartas347();
  // The property lines of the previous year appended without their amounts.
  void InmueblesEjercicioAnterior();

  // The party lines of the buffer, and the buffer rewritten from lines.
  QList<TLineaDeclarado347> LineasDeclarados() const;
  void CargarDeclarados(const QList<TLineaDeclarado347>& Lineas);

  // The listings: the party lines and the writer's errors.
  TInforme* Informe1 = nullptr;
  TInforme* Informe3 = nullptr;

 protected:
  void PrimeraVez() override;
  // When set, an output started without emission date goes on to the save,
  // which refuses it; otherwise the output does nothing.
  bool FechaEnGrabacion = false;
};
