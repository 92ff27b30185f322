#pragma once
// What the record bar needs of every control bound to it (TEntrada,
// TEntradaConsulta, TRuta, TIban, TMemoria, TImagen), and what the controls
// need of their bar, so that either side builds and is tested without the
// other.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class QObject;
class QWidget;
class TField;
class TFormulario;

// Part of the bar's record a control belongs to.
enum TiposdeAcceso { Maestro, Detalle };

// The kinds of bound control, in the order the bar walks them.
enum TClaseControlDatos {
  ccEntrada,
  ccRuta,
  ccIban,
  ccEntradaConsulta,
  ccMemoria,
  ccImagen
};

using TEvento2 = std::function<void(QObject* Sender, bool Como)>;
using TEvento3 = std::function<void(int Numero, QObject* Sender)>;

class TControlDatos {
 public:
  virtual ~TControlDatos() = default;

  virtual TClaseControlDatos ClaseControl() const = 0;
  virtual int Barra() const = 0;
  virtual QString Field() const = 0;
  virtual TiposdeAcceso TipodeBarra() const = 0;
  virtual bool NoGrabar() const = 0;
  virtual bool Obligatorio() const = 0;
  virtual bool UltimoDetalle() const = 0;
  virtual QVariant Valor() const = 0;
  virtual void setValor(const QVariant& Valor) = 0;
  virtual QString Text() const = 0;
  virtual void Foco() = 0;
  // The control as a widget (to place the focus, to compare with the
  // bar's ComponenteFoco).
  virtual QWidget* Control() = 0;

  // Set by the bar.
  TField* CampoFichero = nullptr;
  int NumerodeClave = 0;
  TEvento2 OnSalidaDetalle;
  TEvento3 OnSalidaModificada;
};

// The bound controls of bar number NumeroBarra of a form: by kind in the
// order above, each kind in component order.
QList<TControlDatos*> ControlesDeDatos(const TFormulario& Formulario, int NumeroBarra);

// The record bar as its controls and the key dispatcher see it.
class TInterfazBarra {
 public:
  virtual ~TInterfazBarra() = default;

  // The form that owns the bar.
  virtual TFormulario* FormularioBarra() const = 0;

  virtual QWidget* ComponenteFoco() const = 0;
  virtual void setComponenteFoco(QWidget* Control) = 0;
  virtual bool EstaLeyendo() const = 0;
  virtual void setEstaLeyendo(bool Valor) = 0;
  virtual bool DesactivarEventos() const = 0;
  virtual bool HayModificacion() const = 0;
  virtual void setHayModificacion(bool Valor) = 0;
  virtual bool CampoAtras() const = 0;
  virtual void setCampoAtras(bool Valor) = 0;
  virtual bool BarraListadosAbierta() const = 0;
  // Frees the listing chooser and clears BarraListadosAbierta.
  virtual void CerrarBarraListados() = 0;

  // F4 and F10 pressed anywhere on the bar's screen, with no shift keys.
  virtual void InterceptarMensaje(quint16& Key) = 0;
};

// The bar named "Barra" followed by the number on a form; null when there
// is none.
TInterfazBarra* BarraDeFormulario(const TFormulario* Formulario, int Numero);

// Whether two values are the same for a control: null (or unassigned)
// equals only null; numbers compare by value, also against a text that
// reads as a number; texts compare exactly ("" is not 0).
bool ValoresIguales(const QVariant& A, const QVariant& B);
bool EsNuloOVacio(const QVariant& Valor);
