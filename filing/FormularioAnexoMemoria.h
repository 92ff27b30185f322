#pragma once
// The frame of the notes-annex screens: a period's document of file 410
// opened, typed with its totals following each change, saved (every box,
// zeros included, in one transaction), deleted, or generated (saved, then
// printed over its report pages into a PDF shown in the viewer). A member
// screen is its description (document, caption, report and pages), its
// boxes laid out on the tabs of Cuaderno, and its handlers: the totals,
// OrganizarFormato and CalcularDocumento.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include "controls/Formulario.h"

class QLabel;
class QTabWidget;
class QWidget;
class TBarra;
class TEntrada;
class TEntradaConsulta;

// The year items of a printed page: "EtiAno" + k for k in Ano, the
// previous year in "EtiAnoAnt" + k for k in AnteriorSiempre always and for
// k in Anterior when the previous year prints. A range from 1 to 0 is
// empty.
struct TRangoAnexo {
  int Desde = 1;
  int Hasta = 0;
};
struct TPaginaAnexo {
  // The page of the report ("Pagina1"...).
  QString Pagina;
  TRangoAnexo Ano;
  TRangoAnexo Anterior;
  TRangoAnexo AnteriorSiempre;
};

struct TDescripcionAnexo {
  int Pantalla = 0;
  int Documento = 0;
  QString Titulo;
  // The digits of the box names ("Cas" + 3, or 5 on documents 26 and 27).
  int Digitos = 3;
  // The definition tab function 9 opens (0: no function 9), and the
  // prefixes of the boxes it sets to 0 first.
  int Paso = 0;
  QStringList PrefijosDefinicion;
  // Whether a new document is proposed (only outside the deposit program
  // and installations 1 and 3, unless the member computes in every mode).
  bool Calcula = false;
  bool CalculaSiempre = false;
  // Printing: the report, its pages in order, the page picture (Fondo +
  // page number + ".JPG" with FondoPorPagina, else Fondo + ".JPG"), the
  // PDF's title and name (the year after both).
  QString Informe;
  QList<TPaginaAnexo> Paginas;
  QString Fondo;
  bool FondoPorPagina = true;
  QString TituloPdf;
  QString NombrePdf;
  // The year items set by prefix ("EtiAno1" also reaches "EtiAno10"), and
  // through the label operation that tells a missing item.
  bool AnosPorPrefijo = false;
  bool AnosConAviso = false;
  // The previous year is never printed.
  bool SinAnterior = false;
  // The bar's hints "Grabar Documento" and "Borrar Documento".
  bool TextosMayusculas = false;
};

class TFormularioAnexoMemoria : public TFormulario {
  Q_OBJECT

 public:
  TFormularioAnexoMemoria(const TDescripcionAnexo& Descripcion, QWidget* Propietario);
  ~TFormularioAnexoMemoria() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FormatoCuentas = nullptr;
  TEntrada* EjercicioAnterior = nullptr;
  QTabWidget* Cuaderno = nullptr;

  // The screen's state.
  bool PrimerPaso = false;
  int AnoEjercicio = 0;
  int Documento = 0;
  int TipoCuentas = 0;
  QString PeriodoAnt;
  QString BDAnterior;

  // A row of a page: its caption and its boxes.
  struct TFila {
    QLabel* Rotulo = nullptr;
    QList<TEntrada*> Casillas;
    void Mostrar(bool Visible);
    // The boxes at y, the caption 3 lower.
    void Colocar(int y);
  };

  // The boxes ("Cas" + digits) in creation order.
  QList<TEntrada*> Casillas() const;
  // The box of a number; null when the screen has none.
  TEntrada* Casilla(int Numero) const;
  double Importe(int Numero) const;
  void setImporte(int Numero, double Valor);
  // The rounded sum of boxes, in the order given; a negative number
  // subtracts its box.
  double Suma(std::initializer_list<int> Numeros) const;

  void PeriodoSalidaconCambio();
  virtual void Barra1Funcion(int Funcion);
  void LimpiarCasillas();
  void LeerDocumento();
  void BorrarDocumento();
  bool GrabarDocumento();
  void ImprimirDocumento();
  // Members whose layout depends on the format.
  virtual void OrganizarFormato() {}
  // Members that compute a new document.
  virtual void CalcularDocumento() {}
  // Run once the period is current and its year known, before its
  // document is read; false stops the opening there.
  virtual bool PeriodoAbierto() { return true; }
  // The rows a save writes (every box, in component order); a member with
  // its own rule replaces it.
  virtual QList<QPair<int, double>> CasillasGrabar() const;
  // The pages printed, with or without the previous year (the
  // description's pages unless a member says otherwise).
  virtual QList<TPaginaAnexo> PaginasImprimir(bool Anterior) const;

  const TDescripcionAnexo& Descripcion() const { return descripcion_; }

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

  // Builders for the member's pages. A tab page of Cuaderno with its
  // heading (object name "Pagina" + its number unless one is given).
  QWidget* AnadirPagina(const QString& Pestana, const QString& Encabezado, const QString& Nombre = QString());
  // The one panel of a screen without pages, in the place of Cuaderno.
  QWidget* PanelUnico();
  // A caption at x, y: its own width, or Ancho with word wrap.
  QLabel* Rotulo(QWidget* Padre, const QString& Texto, int x, int y, int Ancho = 0, bool Negrita = false);
  // An amount box at x, y; a total is disabled (only the handlers set it).
  TEntrada* NuevaCasilla(QWidget* Padre, int Numero, int x, int y, bool Total = false, int Ancho = AnchoCasilla);
  // The categories of a page at Base: three columns of Filas rows, the
  // last row each column's total, and the rows' totals in a fourth.
  void SumarCategorias(int Base, int Filas);
  // Whether the screen computes from the ledger in the current mode.
  bool ModoContable() const;
  // The width of a box and the height of a row.
  static constexpr int AnchoCasilla = 104;
  static constexpr int AltoFila = 24;

 private:
  void Activar();
  bool ImprimeAnterior() const;
  const TDescripcionAnexo& descripcion_;
};
