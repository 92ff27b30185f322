#pragma once
// The frame of the annual summaries with a line per perceptor (Modelo 180
// and Modelo 190): the return's bar over the summary's file and the line
// bar over its lines, the key (fiscal year and declaration type), the
// dates, the previous declaration, the three panels "Certificados",
// "Listado" and "Fichero" above the lines, the perceptor's identification,
// and the events of bar, key and panels wired to the screen's own
// handlers.

#include <QStringList>
#include <functional>
#include <utility>

#include "controls/Entrada.h"
#include "controls/Formulario.h"

class TBarra;
class TEntradaConsulta;
class TInforme;
class TPanelBarra;
class TTabla;
struct TPeticionResumen;
struct TResultadoSQL;

class TFResumenModelo : public TFormulario {
  Q_OBJECT

 public:
  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* Anterior = nullptr;
  TEntrada* FechaGrabacion = nullptr;
  TPanelBarra* PanelBarra1 = nullptr;  // "Certificados"
  TPanelBarra* PanelBarra2 = nullptr;  // "Listado"
  TPanelBarra* PanelBarra3 = nullptr;  // "Fichero"

  TTabla* Tabla1 = nullptr;
  TEntrada* EjercicioDetalle = nullptr;
  TEntrada* TipoDetalle = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Representante = nullptr;
  TEntrada* Entrada1 = nullptr;                  // NOM
  TEntradaConsulta* EntradaConsulta2 = nullptr;  // PRO
  TEntrada* AnoDevengo = nullptr;

  TInforme* Informe1 = nullptr;  // the draft
  TInforme* Informe2 = nullptr;  // the errors of the file

  // 0 nothing, 1 paper form to the printer, 2 paper form as PDF, 3 file
  // for filing: set only around the save that starts an output.
  int QueGenerar = 0;
  bool PrimerPaso = false;

  virtual void EjercicioSalidaconCambio() = 0;
  // The previous declaration is asked for a complementary or substitute
  // one.
  virtual void TipoDeclaracionSalidaconCambio();
  virtual void Barra1DespuesdeLeer() = 0;
  virtual void Barra1AntesdeGrabar(bool& NoGrabar) = 0;
  virtual void Barra1ComprobarListado(bool& SiListar) = 0;
  virtual void Barra1Funcion(int Funcion) = 0;
  virtual void PanelBarra1Chequear(bool& NoSeguir) = 0;
  virtual void PanelBarra1BotonPulsado(int Funcion) = 0;
  virtual void PanelBarra2Chequear(bool& NoSeguir) = 0;
  virtual void PanelBarra2BotonPulsado(int Funcion) = 0;
  virtual void PanelBarra3Chequear(bool& NoSeguir) = 0;
  virtual void PanelBarra3BotonPulsado(int Funcion) = 0;

 protected:
  using TFormulario::TFormulario;
  // The draft of Modelo, on report file Fichero, and the list of the
  // file's errors.
  void CrearInformesResumen(int Modelo, int Fichero);
  // The line bar first, in a strip left of the lines, so that the keys the
  // last bar of a window gets reach the return's bar; then the return's.
  void CrearBarrasResumen(int AnchoBarra);
  // The key (fiscal year; declaration type in column ColumnaTipo, one of
  // Opciones or the three kinds of declaration) and the date of issue in
  // column ColumnaFecha.
  void CrearClaveResumen(const QString& ColumnaTipo, const QStringList& Opciones, const QString& ColumnaFecha,
                         const QString& TituloFecha);
  void CrearPanelesResumen();
  // The table of the lines, right of the line bar, in a window Ancho wide.
  void CrearTablaResumen(int Ancho, int AnchoBarra);
  // A field of the line bar on Padre; a text one in capitals, Longitud
  // characters long.
  TEntrada* CampoLinea(QWidget* Padre, PropiedadesEntrada p);
  TEntrada* TextoLinea(QWidget* Padre, const char* Nombre, const char* Columna, int Left, int Top,
                       const QString& Titulo, int Esp, int Longitud, int Ancho, bool Obligatorio = false);
  // The bars applied (the summary's file Fichero, the lines' FicheroLineas
  // numbered by Linea) and the events wired: the screen's window events
  // too.
  void ConectarResumen(int Modelo, int Fichero, int FicheroLineas, TEntrada* Linea);
  // The output Salida of the return as it is saved: QueGenerar holds it
  // while the bar saves, the lines committed; then Generar runs with the
  // key, date, previous declaration and company read before the save. A
  // program error is told.
  void GenerarSalidaResumen(int Salida, const std::function<void(const TPeticionResumen&)>& Generar);

  // Runs Paso; a program error is told.
  static void AvisandoErrores(const std::function<void()>& Paso);
  // Buttons 5 and 6 (the paper form up to 2011, its PDF up to 2012) are
  // for people only, and button 6 shows the PDF picture from 2012.
  void ReglasBotonesResumen(bool Sociedad);
  // The lines Filas in place of the buffer's; then the first line on
  // screen and the line bar ready for a new one.
  void PonerLineasResumen(const TResultadoSQL& Filas);
  void PrimeraLineaResumen();
  // An output asked for with no date of issue: told, and the date gets the
  // focus.
  bool FaltaFechaResumen(int Modelo);
  // True when the lines on screen name a perceptor, or all the
  // certificates are confirmed to be printed.
  bool CertificadosConfirmados();
  // The message when the key (fiscal year and company) is not complete,
  // for Para ("el fichero", "el listado borrador"); true when it is.
  static bool ClaveCompletaResumen(bool Falta, const char* Para);
  // The years the program makes the return for, 2003 to AnoMaximo; outside
  // them Mensaje is told.
  bool EjercicioGenerable(int AnoMaximo, const QString& Mensaje);
  // The draft to function Funcion (21 to 25) once the return is saved:
  // Titular gives its title and mail address from the fiscal year;
  // ColumnaTipo is the lines' declaration type.
  void ListarBorradorResumen(int Funcion, const QString& ColumnaTipo,
                             const std::function<std::pair<QString, QString>(int Ejercicio)>& Titular);
};
