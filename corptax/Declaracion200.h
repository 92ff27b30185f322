#pragma once
// The frame of the corporate-tax return screens: the record bar and the
// selectors on top, one panel per page of the year's design with a widget
// per box of its catalogue (entries as small edit fields or check boxes,
// labels in bold), mirroring the engine's box store both ways: a typed
// entry writes the store and runs its handler on the engine; what the
// steps write shows at once. The year's screen (TF289 for 2013) gives its
// caption, year and design. Without the pages' drawing the boxes stand in
// a grid in catalogue order, each after its name.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "controls/Formulario.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "statements/data/RecargaImpuesto.h"

class QLabel;
class QScrollArea;
class QToolButton;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;

// The screen registers under its year as the return that a statement or
// annex screen opened from it reloads when it closes after a change.
class TFDeclaracion200 : public TFormulario, public IRecargaImpuestoSociedades {
  Q_OBJECT

 public:
  TFDeclaracion200(QWidget* Propietario, int Ejercicio, const QString& Titulo);
  ~TFDeclaracion200() override;

  QWidget* Tablero1 = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  TBarra* Barra1 = nullptr;
  TEntrada* NumeroPagina = nullptr;
  TEntrada* Complementaria = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TInforme* Informe2 = nullptr;
  QScrollArea* Contenedor = nullptr;
  QList<QWidget*> TableroPagina;  // by page number, 0 to the last
  QList<QLabel*> Imagen;          // by page number; 0 has none

  TCasillasImpuesto& Casillas() { return *casillas; }
  TEstadoImpuesto200& Estado() { return estado; }
  TContextoImpuesto200& Contexto() { return *contexto; }
  // The widget of a box (a TEntrada or a QLabel); null for no such box.
  QWidget* Casilla(const QString& Nombre) const;
  bool NoGraficos = false;

  void PeriodoSalidaconCambio();
  void NumeroPaginaSalidaconCambio();
  void ComplementariaCambio();
  void LeerImpuesto(bool Directo) override;
  void setModeloModificado(bool Modificado) override { estado.ModeloModificado = Modificado; }
  void MostrarPagina(int Pagina);
  void LimpiarCasillas(bool SoloEtiquetas);
  void Barra1Funcion(int Funcion);
  // A page button: the year and period handed to the screen of option
  // Opcion, which opens if the user's menu holds it.
  void AbrirOpcion(int Opcion);

 protected:
  void PrimeraVez() override;
  // What a year's screen sets in its constructor; an empty part keeps the
  // frame's own (the 2013 ones). CompletarLectura and Calcular are the
  // year's parts of LeerImpuesto after the identification pages: what a
  // stored return adds once read (the bank texts) and the calculation of a
  // return not stored; Manejador runs the exit handler a typed box names
  // on the engine. Fichero writes the agency's file from the saved boxes
  // (function 5), true when it was written: a year without it writes none.
  // Borrador, Resumen and Precalculo print from the saved boxes the draft
  // of the official pages, the summary, and on the pre-calculation page its
  // listing (functions 6 and 7): a year without Borrador prints none.
  struct TAnoDeclaracion200 {
    std::function<void()> CompletarLectura;
    std::function<void(bool Directo)> Calcular;
    std::function<void(const TDefinicionCasilla200& Casilla)> Manejador;
    std::function<bool(int Funcion)> Fichero;
    std::function<void()> Borrador;
    std::function<void()> Resumen;
    std::function<void()> Precalculo;
  };
  TAnoDeclaracion200 PartesAno;
  // What a year gives the steps its agency file shares: the record filled
  // (false, with the two lines of the refusal, writes nothing), the file
  // written (a failure has shown its own message), the first line of the
  // question that follows, and the file named in the agency's page (none
  // from 2012 on).
  struct TFicheroAgencia200 {
    std::function<bool(QString& Linea1, QString& Linea2)> Rellenar;
    std::function<bool()> Escribir;
    std::function<QString()> Aviso;
    std::function<QString()> FicheroPagina;
  };
  // Those steps: the folder for the agency's files checked, a warning
  // when the activity has no CNAE code, the record filled and written
  // under "Generando fichero del impuesto", and with
  // Ofrecer a written file followed by the offer of the agency's page.
  // True when the file was written.
  bool EscribirFicheroImpuesto(const TFicheroAgencia200& Fichero, bool Ofrecer);

 private:
  void CompletarLectura();
  void CalcularDeclaracion(bool Directo);
  void EjecutarManejador(const TDefinicionCasilla200& Casilla);
  void CrearCasillas();
  void CasillaCambiada(int Indice);
  void SalidaCasilla(int Indice);
  void MoverPagina(int Funcion);
  // Stores the boxes under the progress text: false, after the store's
  // message, when it failed.
  bool GrabarConMensaje(const QString& Texto);
  void Cerrar();
  std::unique_ptr<TCasillasImpuesto> casillas;
  TEstadoImpuesto200 estado;
  std::unique_ptr<TContextoImpuesto200> contexto;
  QList<QWidget*> cajas;  // by catalogue index
  int paginas = 24;
  bool mirando = false;  // the store is being written from a widget
};
