#include "controls/Entrada.h"

#include <algorithm>

#include "controls/EjecutarManejador.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QValidator>
#include <utility>

#include <QFontMetrics>
#include <QScreen>

#include "app/Aplicacion.h"
#include "common/CodigosIdentificacion.h"
#include "common/Mensajes.h"
#include "controls/BotonGrafico.h"
#include "controls/FormularioCalendario.h"
#include "controls/Iconos.h"
#include "controls/SeleccionClic.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

// What the user may put into the edit box, typed or pasted, as in every
// titled field; a text the program wrote longer than the field is cut to
// it when the box is left or Enter is pressed.
class TValidadorEntrada : public TValidadorCampo {
 public:
  using TValidadorCampo::TValidadorCampo;
  // A field of numbers or dates: a letter pasted or put in by an input
  // method is refused as a typed one is, never dropped later.
  bool SinLetras = false;
  State validate(QString& Entrada, int& Posicion) const override {
    const State estado = TValidadorCampo::validate(Entrada, Posicion);
    if (SinLetras && std::any_of(Entrada.cbegin(), Entrada.cend(), [](QChar c) { return c.isLetter(); }))
      return Invalid;
    return estado;
  }
  void fixup(QString& Entrada) const override {
    if (Mayusculas) Entrada = Entrada.toUpper();
    if (Longitud > 0 && Entrada.size() > Longitud) Entrada.truncate(Longitud);
  }
};

// The option list a key is browsing: a choice made with the arrows or a
// letter on the closed list, or with Enter on the opened one, keeps the
// focus there until Tab or Enter leaves it; a click on the opened list
// moves on.
const QComboBox* ListaConTecla = nullptr;

// A key that browses a closed option list: the arrows, the page keys,
// Home and End, or a letter that looks for an option.
bool RecorreLaLista(const QKeyEvent* Tecla) {
  if (Tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
  switch (Tecla->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return !Tecla->text().trimmed().isEmpty() && Tecla->text().at(0).isPrint();
  }
}

bool EsDeNumero(TEntradaTipo t) {
  return t == Numero || t == NumeroCorto || t == EnteroLargo || t == Importe || t == Cientifico;
}
bool EsDeFecha(TEntradaTipo t) { return t == Fecha || t == Hora || t == AnoMes || t == MesDia; }
bool TieneTextoParaTeclear(TEntradaTipo t) {
  return t == Numero || t == NumeroCorto || t == Fecha || t == Hora || t == AnoMes || t == MesDia ||
         t == Importe;
}

// Frees an inner control; the control that takes its place in the tab
// order is put where it was.
template <class T>
void Liberar(T*& Control, QWidget* Sucesor) {
  if (!Control) return;
  if (Sucesor) QWidget::setTabOrder(Control, Sucesor);
  delete Control;
  Control = nullptr;
}

// Panel height and font size by size.
int AlturaTamano(TTamano t, bool Disposicion) {
  switch (t) {
    case TaNormal:
      return 21;
    case TaGrande:
      // The size setter and the layout disagree by one pixel: each keeps
      // its own, so the height is that of whichever ran last.
      return Disposicion ? 29 : 28;
    case TaPequeno:
      return 19;
    case TaSuperpequeno:
      return 13;
  }
  return 21;
}
int LetraTamano(TTamano t) { return t == TaNormal ? 8 : t == TaGrande ? 12 : 7; }

}  // namespace

TEntrada::TEntrada(TFormulario* Owner, QWidget* Parent, const PropiedadesEntrada& Propiedades)
    : TCampoTitulado(Owner, Parent) {
  // An amount shows the decimals of the open company's currency: two in
  // euros. The record bar and the screens that follow a period's currency
  // set it again.
  if (const TAplicacion* a = ObtenerAplicacion(); a && a->Moneda == MoEuros) Moneda = MEEuros;
  CrearEdicion();
  PintarEtiqueta(false);
  ConfigurarTipo();
  Disponer();
  Aplicar(Propiedades);
  if (!Owner || Owner->EstaCargado()) Loaded();
}

TEntrada::~TEntrada() = default;

// ---- Inner controls by input mode ----

void TEntrada::CrearEdicion() {
  if (Edicion) return;
  Edicion = NuevaEdicion();
  auto* validador = new TValidadorEntrada(Edicion);
  validador->Longitud = FLongitudEdit;
  Edicion->setValidator(validador);
  {
    TBandera clave(CambiodeClave);
    Edicion->setText(FText);
  }
  Edicion->show();
  PintarCampo(false);
}

void TEntrada::CrearLista() {
  if (ComboBox) return;
  ComboBox = new QComboBox(this);
  ComboBox->setEditable(false);
  ComboBox->setMaxVisibleItems(30);
  ComboBox->setFocusPolicy(Qt::StrongFocus);
  QFont letra = ComboBox->font();
  letra.setBold(true);
  ComboBox->setFont(letra);
  ComboBox->installEventFilter(this);
  connect(ComboBox, &QComboBox::activated, this, &TEntrada::ElegirOpcion);
  ComboBox->view()->installEventFilter(this);
  if (Edicion) QWidget::setTabOrder(Edicion, ComboBox);
  ComboBox->show();
  setFocusProxy(ComboBox);
  PintarCampo(false);
}

void TEntrada::CrearCasilla() {
  if (FCasilla) return;
  FCasilla = new QCheckBox(this);
  FCasilla->setFocusPolicy(FStopenCheck ? Qt::StrongFocus : Qt::ClickFocus);
  FCasilla->setChecked(FText == QLatin1String("*"));
  // Any change of the tick, by the user or by the program, goes through
  // the click handler.
  connect(FCasilla, &QCheckBox::toggled, this, &TEntrada::ClickCasilla);
  FCasilla->show();
  setFocusProxy(FCasilla);
}

void TEntrada::CrearBotonCalendario() {
  if (FBotonCalendario) return;
  auto* boton = new TBotonGrafico(this);
  boton->setIcon(IconoRecurso(QStringLiteral("CALENDARIO")));
  connect(boton, &QToolButton::clicked, this, &TEntrada::AbrirCalendario);
  boton->show();
  FBotonCalendario = boton;
}

QWidget* TEntrada::ControlInterior() const {
  switch (FTipoEntrada) {
    case TeOpciones:
      return ComboBox;
    case TeCheck:
      return FCasilla;
    case TeEdit:
    case TeFechaCalendar:
      break;
  }
  return Edicion;
}

void TEntrada::Aplicar(const PropiedadesEntrada& P) {
  TBandera cargando(FCargando);
  AplicarEnlace(P);
  setCeros(P.Ceros);
  setCaracteres(P.Caracteres);
  setHorasNegativas(P.HorasNegativas);
  setTipoEntrada(P.TipoEntrada);
  setTamano(P.Tamano);
  // A calendar field is of kind Fecha; the default kind, not being stored,
  // does not undo it.
  if (P.Tipo != Texto || P.TipoEntrada != TeFechaCalendar) setTipo(P.Tipo);
  setLongitudEdit(P.LongitudEdit);
  setCentrarTitulo(P.CentrarTitulo);
  setMayusculas(P.Mayusculas);
  setObligatorio(P.Obligatorio);
  setTabladeOpciones(P.TabladeOpciones);
  setTitulo(P.Titulo);
  setTituloPos(P.TituloPos);
  setTituloEsp(P.TituloEsp);
  setText(P.Text);
  setEdicionWidth(P.EdicionWidth);
  setComboWidth(P.ComboWidth);
  setItems(P.Items);
  setUltimoDetalle(P.UltimoDetalle);
  setEtiquetaColor(P.EtiquetaColor);
  setEtiquetaNegrita(P.EtiquetaNegrita);
  setValorCero(P.ValorCero);
  setNoGrabar(P.NoGrabar);
  setSalidaFecha(P.SalidaFecha);
  setStopenCheck(P.StopenCheck);
  AplicarEstado(P);
}

void TEntrada::Loaded() {
  // Every property is in place now: a kind set before its characters
  // filters by them.
  ConfigurarTipo();
  if (FCeros && FTipo != Entero) {
    Q_ASSERT_X(false, "TEntrada", "El campo no es del tipo entero");
    FCeros = false;
  }
}

// ---- Properties ----

void TEntrada::setCeros(bool Valor) {
  if (Valor == FCeros) return;
  // Zero padding is for integer fields; while loading the kind may still
  // come, and Loaded checks it.
  if (Valor && FTipo != Entero && !FCargando) {
    Q_ASSERT_X(false, "TEntrada", "El campo no es del tipo entero");
    return;
  }
  FCeros = Valor;
}

void TEntrada::setTipoEntrada(TTipoEntrada Valor) {
  if (Valor == FTipoEntrada) return;
  const TTipoEntrada antes = FTipoEntrada;
  FTipoEntrada = Valor;
  // Back to the edit box from the list or the check box: it shows again,
  // five characters long.
  bool longitudCinco = false;
  auto volverAEdicion = [&] {
    if (antes == TeOpciones) {
      Liberar(ComboBox, Edicion);
      Edicion->show();
      setFocusProxy(Edicion);
      longitudCinco = true;
    } else if (antes == TeCheck) {
      CrearEdicion();
      Liberar(FCasilla, Edicion);
      longitudCinco = true;
    }
  };
  switch (Valor) {
    case TeEdit:
      volverAEdicion();
      Liberar(FBotonCalendario, nullptr);
      break;
    case TeOpciones:
      if (antes == TeCheck) CrearEdicion();
      Liberar(FBotonCalendario, nullptr);
      CrearLista();
      Liberar(FCasilla, ComboBox);
      Edicion->hide();
      Edicion->resize(0, Edicion->height());
      break;
    case TeCheck:
      CrearCasilla();
      setFocusProxy(FCasilla);
      Liberar(Edicion, FCasilla);
      Liberar(ComboBox, FCasilla);
      Liberar(FBotonCalendario, nullptr);
      break;
    case TeFechaCalendar:
      volverAEdicion();
      CrearBotonCalendario();
      break;
  }
  if (EsEdicion()) ConfigurarTipo();
  if (longitudCinco) setLongitudEdit(5);
  if (Valor == TeFechaCalendar) setTipo(Fecha);
  Disponer();
}

void TEntrada::setTamano(TTamano Valor) {
  if (Valor == FTamano) return;
  FTamano = Valor;
  const int alto = AlturaTamano(Valor, false);
  resize(width(), alto);
  QFont letra = Etiqueta->font();
  letra.setPointSize(LetraTamano(Valor));
  Etiqueta->setFont(letra);
  Etiqueta->resize(Etiqueta->width(), Etiqueta->sizeHint().height());
  if (QWidget* control = ControlInterior()) {
    QFont letraControl = control->font();
    letraControl.setFamily(QStringLiteral("Verdana"));
    letraControl.setPointSize(LetraTamano(Valor));
    control->setFont(letraControl);
    if (FTituloPos == TTituloPos::Izquierda) control->resize(control->width(), alto);
  }
  if (FBotonCalendario && FTituloPos == TTituloPos::Izquierda)
    FBotonCalendario->resize(FBotonCalendario->width(), alto);
  if (FTipoEntrada == TeEdit) Edicion->setFrame(Valor != TaSuperpequeno);
}

void TEntrada::setTipo(TEntradaTipo Valor) {
  if (Valor == FTipo) return;
  FTipo = Valor;
  if (EsEdicion()) ConfigurarTipo();
}

void TEntrada::ConfigurarTipo() {
  if (!EsEdicion() || !Edicion) return;
  const bool texto = FTipo == Texto || FTipo == Contrasena;
  FijarPermitidos(texto ? FCaracteres : QString());
  switch (FTipo) {
    case Texto:
    case Contrasena:
      break;
    case Entero:
    case EnteroLargo:
    case Hora:
      PermitirDigitos();
      if (FHorasNegativas) PermitirCaracteres("-");
      break;
    case Fecha:
    case AnoMes:
    case MesDia:
      PermitirDigitos();
      break;
    case Numero:
    case NumeroCorto:
    case Cientifico:
      PermitirDigitos();
      PermitirCaracteres(",-.");
      break;
    case Importe:
      PermitirDigitos();
      PermitirCaracteres("*+,-./=");
      break;
    case NIF:
      PermitirDigitos();
      PermitirLetras();
      break;
  }
  auto* validador = const_cast<TValidadorEntrada*>(
      dynamic_cast<const TValidadorEntrada*>(Edicion->validator()));
  validador->Mayusculas =
      FTipo == Contrasena || FTipo == NIF || (FMayusculas && FTipoEntrada == TeEdit);
  validador->Longitud = FLongitudEdit;
  validador->SinLetras = !texto && FTipo != NIF && FTipo != Cientifico;
  if (FTipo == Contrasena) {
    Edicion->setEchoMode(QLineEdit::Password);
    Edicion->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  } else {
    Edicion->setEchoMode(QLineEdit::Normal);
    Edicion->setStyleSheet(QString());
  }
  setAlineacion(FTipo == Importe ? taRightJustify : taLeftJustify);
}

void TEntrada::setLongitudEdit(int Valor) {
  if (Valor == FLongitudEdit) return;
  FLongitudEdit = Valor;
  if (!EsEdicion() || !Edicion) return;
  if (auto* validador = dynamic_cast<const TValidadorEntrada*>(Edicion->validator()))
    const_cast<TValidadorEntrada*>(validador)->Longitud = Valor;
}

void TEntrada::setMayusculas(bool Valor) {
  if (Valor == FMayusculas) return;
  FMayusculas = Valor;
  if (FTipoEntrada == TeEdit) ConfigurarTipo();
}

void TEntrada::setEdicionWidth(int Valor) {
  if (Valor == FEdicionWidth) return;
  FEdicionWidth = Valor;
  Disponer();
}

void TEntrada::setComboWidth(int Valor) {
  if (Valor == FComboWidth) return;
  FComboWidth = Valor;
  Disponer();
}

void TEntrada::setAlineacion(TAlignment Valor) {
  FAlineacion = Valor;
  if (EsEdicion() && Edicion) Edicion->setAlineacion(Valor);
}

void TEntrada::setStopenCheck(bool Valor) {
  if (Valor == FStopenCheck) return;
  FStopenCheck = Valor;
  if (FCasilla) FCasilla->setFocusPolicy(Valor ? Qt::StrongFocus : Qt::ClickFocus);
}

void TEntrada::setPosicionar(int Valor) {
  FPosicionar = Valor;
  if (Valor != 0 && EsEdicion() && Edicion) {
    Edicion->setFocus(Qt::OtherFocusReason);
    Edicion->setSelection(Valor, 1);
  }
}

// ---- Layout and looks ----

void TEntrada::Disponer() {
  const int ancho = FTipoEntrada == TeOpciones ? FComboWidth
                    : FTipoEntrada == TeCheck  ? 13
                                               : FEdicionWidth;
  const int boton = FBotonCalendario ? 24 : 0;
  int left = 0;
  if (FTituloPos == TTituloPos::Izquierda) {
    ColocarTitulo(0, 3, FTituloEsp);
  } else {
    if (FCentrarTitulo) {
      const TFormulario* formulario = TFormulario::FormularioDe(this);
      const QFontMetrics medida(formulario ? formulario->font() : font());
      left = std::max(0, (FEdicionWidth - medida.horizontalAdvance(FTitulo)) / 2);
    }
    ColocarTitulo(left, 0, ancho + boton - left);
  }
  QWidget* control = ControlInterior();
  if (!control) return;
  int top = 0;
  int izquierda = FTituloEsp;
  int altoControl = 21;
  if (FTituloPos == TTituloPos::Izquierda) {
    int alto = AlturaTamano(FTamano, true);
    // A list or a check box keeps the height it has in the smallest size.
    if (FTamano == TaSuperpequeno && (FTipoEntrada == TeOpciones || FTipoEntrada == TeCheck))
      alto = height();
    altoControl = alto;
    resize(ancho + FTituloEsp + boton, alto);
  } else {
    top = 14;
    izquierda = 0;
    resize(ancho + boton, 35);
  }
  control->setGeometry(izquierda, top, ancho, altoControl);
  if (FTipoEntrada == TeOpciones && Edicion) Edicion->setGeometry(izquierda, top, 0, altoControl);
  if (FBotonCalendario) FBotonCalendario->setGeometry(izquierda + ancho + 1, top, 23, altoControl);
}

void TEntrada::Pintar() {
  ColoresCampoAplicacion(FTamano == TaSuperpequeno);
  if (FTipoEntrada != TeCheck) {
    if (QWidget* control = ControlInterior()) {
      PintarCampo(false);
      QFont letra = control->font();
      letra.setBold(false);
      control->setFont(letra);
    }
  }
  FondoDisenoBlanco();
}

void TEntrada::PintarCampo(bool Activo) {
  if (FTipoEntrada != TeOpciones) {
    PintarEdicion(Activo);
    return;
  }
  if (!ComboBox) return;
  const QColor fondo = Activo ? ColorCampoActivo : ColorCampoNormal;
  const QColor letra = Activo ? ColorFontActivo : ColorFontNormal;
  QPalette paleta = ComboBox->palette();
  paleta.setColor(QPalette::Base, fondo);
  paleta.setColor(QPalette::Text, letra);
  // A list that cannot be typed into is drawn as a button.
  paleta.setColor(QPalette::Button, fondo);
  paleta.setColor(QPalette::ButtonText, letra);
  ComboBox->setPalette(paleta);
}

// ---- Text and values ----

void TEntrada::MostrarTexto() {
  switch (FTipoEntrada) {
    case TeEdit:
    case TeFechaCalendar:
      if (Edicion) Edicion->setText(FText);
      break;
    case TeOpciones:
      if (!ComboBox) break;
      if (ComboBox->count() == 0) EntradaenCombo(this);
      ComboBox->setCurrentIndex(ComboBox->count() == 0 ? -1 : Ve());
      break;
    case TeCheck:
      if (FCasilla) FCasilla->setChecked(FText == QLatin1String("*"));
      if (!NoChequearCambios && OnChange) OnChange(this);
      break;
  }
}

void TEntrada::setText(const QString& Valor) {
  if (Valor == FText) return;
  FText = Valor;
  MostrarTexto();
}

int TEntrada::Ve() const { return EnteroDeTexto(FText); }

void TEntrada::setVe(int Valor) {
  if (FTipoEntrada == TeCheck) return;
  setText(TextoDeEntero(Valor, FCeros, FValorCero, FLongitudEdit));
}

void TEntrada::Vaciar() {
  TBandera clave(CambiodeClave);
  FText.clear();
  if (Edicion) Edicion->setText(QString());
  FV = 0;
  FVf = 0;
}

bool TEntrada::Convertir() {
  if (FTipo == Texto || FTipo == Contrasena) return true;
  if (FTipo == NIF) {
    ComprobarNIF();
    return true;
  }
  const TResultadoConversion r = ConvertirPropio(FText);
  if (r.Rechazado && r.Conservar) {
    // The text stays for the user to mend; it is worth nothing meanwhile.
    FV = 0;
    FVf = 0;
    MensajeAviso(r.Mensaje, QString());
    TBandera conservar(TextoRechazado);
    Foco();
    return false;
  }
  if (r.Rechazado) {
    MensajeAviso(r.Mensaje, QString());
    Vaciar();
    Foco();
    return false;
  }
  TBandera clave(CambiodeClave);
  FText = r.Mostrado;
  if (Edicion) Edicion->setText(FText);
  if (EsDeNumero(FTipo)) FV = r.V;
  if (EsDeFecha(FTipo)) FVf = r.Vf;
  return true;
}

TResultadoConversion TEntrada::ConvertirPropio(const QString& Texto) const {
  TOpcionesConversion o = OpcionesConversionActuales();
  o.Tipo = FTipo;
  o.SalidaFecha = FSalidaFecha;
  o.Moneda = Moneda;
  o.Ceros = FCeros;
  o.ValorCero = FValorCero;
  o.LongitudEdit = FLongitudEdit;
  return ConvertirTexto(Texto, o);
}

bool TEntrada::TextoIlegible() const {
  if (!EsEdicion() || FTipo == Texto || FTipo == Contrasena || FTipo == NIF) return false;
  const QString t = Edicion ? Edicion->text() : FText;
  if (t.isEmpty()) return false;
  const TResultadoConversion r = ConvertirPropio(t);
  return r.Rechazado && r.Conservar;
}

bool TEntrada::RehusarTextoIlegible() {
  if (!TextoIlegible()) return false;
  const QString t = Edicion ? Edicion->text() : FText;
  const TResultadoConversion r = ConvertirPropio(t);
  // The text stays as typed and is worth nothing until mended.
  {
    TBandera clave(CambiodeClave);
    FText = t;
  }
  FV = 0;
  FVf = 0;
  QPointer<TEntrada> yo(this);
  MensajeAviso(r.Mensaje, QString());
  if (!yo) return true;
  TBandera conservar(TextoRechazado);
  Foco();
  return true;
}

void TEntrada::ComprobarNIF() {
  if (FBarra != 0) {
    if (TInterfazBarra* barra = BarraPropia(); barra && barra->EstaLeyendo()) return;
  }
  QString nif = FText;
  QString mensaje;
  if (!ValidarNIF(nif, mensaje)) {
    TBandera clave(CambiodeClave);
    FText = nif;
    if (Edicion) Edicion->setText(nif);
    return;
  }
  if (Confirmar(mensaje, QStringLiteral("Confirme si desea mantener el N.I.F. que ha indicado"), false))
    return;
  Vaciar();
  Foco();
}

void TEntrada::setV(double Valor) {
  if (FTipo == EnteroLargo) {
    if (FTipoEntrada != TeEdit && FTipoEntrada != TeOpciones) return;
    TBandera clave(CambiodeClave);
    if (Valor == 0) {
      Vaciar();
      return;
    }
    QString t = QString::number(Valor, 'g', 15);
    t.replace(QLatin1Char('.'), FormatoRegional().SeparadorDecimal);
    FText = t;
    MostrarTexto();
    FV = Valor;
    return;
  }
  if (FTipo != Numero && FTipo != NumeroCorto && FTipo != Importe && FTipo != Cientifico) return;
  if (Valor == 0) {
    Vaciar();
    return;
  }
  {
    TBandera clave(CambiodeClave);
    FText = FTipo == Cientifico ? TextoCientificoDeValor(Valor, FormatoRegional().SeparadorDecimal)
                                : TextoParaTeclear(FTipo, Valor, 0);
    Convertir();
  }
  if (FBarra == 0) return;
  TInterfazBarra* barra = BarraPropia();
  if (barra && barra->DesactivarEventos()) return;
  QPointer<TEntrada> yo(this);
  if (FTipodeBarra == Detalle && OnSalidaDetalle) OnSalidaDetalle(this, false);
  if (yo && OnTexto) OnTexto(this);
}

void TEntrada::setVf(int Valor) {
  if (!EsDeFecha(FTipo)) return;
  if (Valor == 0) {
    Vaciar();
    return;
  }
  TBandera clave(CambiodeClave);
  FText = TextoParaTeclear(FTipo, 0, Valor);
  Convertir();
}

QVariant TEntrada::Valor() const {
  if (FTipoEntrada == TeCheck) return FText;
  if (FTipoEntrada == TeOpciones) return Ve();
  switch (FTipo) {
    case Texto:
    case Contrasena:
    case NIF:
      return FText;
    case Entero:
      return Ve();
    case Numero:
    case NumeroCorto:
    case EnteroLargo:
    case Importe:
    case Cientifico:
      return FV;
    case Fecha:
    case Hora:
    case AnoMes:
    case MesDia:
      return FVf;
  }
  return QVariant();
}

void TEntrada::setValor(const QVariant& Valor) {
  if (ValoresIguales(Valor, this->Valor())) return;
  // The bar's own writes are not the user's: a text field keeps the bar's
  // reading flag as it was, a check box writes as if the bar were reading.
  TInterfazBarra* barra = FBarra != 0 ? BarraPropia() : nullptr;
  const bool guardar = barra && (FTipo == Texto || FTipoEntrada == TeCheck);
  const bool leyendo = guardar && barra->EstaLeyendo();
  if (guardar && FTipoEntrada == TeCheck) barra->setEstaLeyendo(true);
  if (EsNuloOVacio(Valor)) {
    setText(QString());
    FV = 0;
    FVf = 0;
  } else if (FTipoEntrada == TeCheck) {
    setText(Valor.toString());
  } else if (FTipoEntrada == TeOpciones) {
    setVe(Valor.toInt());
  } else {
    switch (FTipo) {
      case Texto:
      case Contrasena:
      case NIF:
        setText(Valor.toString());
        break;
      case Entero:
        setVe(static_cast<int>(Valor.toLongLong()));
        break;
      case Numero:
      case NumeroCorto:
      case EnteroLargo:
      case Importe:
      case Cientifico:
        setV(Valor.toDouble());
        break;
      case Fecha:
      case Hora:
      case AnoMes:
      case MesDia:
        setVf(Valor.toInt());
        break;
    }
  }
  if (guardar) barra->setEstaLeyendo(leyendo);
}

// ---- Focus ----

void TEntrada::Foco() {
  switch (FTipoEntrada) {
    case TeEdit:
    case TeFechaCalendar:
      EnfocarEdicion();
      break;
    case TeOpciones:
      if (ComboBox) ComboBox->setFocus(Qt::OtherFocusReason);
      break;
    case TeCheck:
      break;
  }
}

void TEntrada::DoEnter() {
  EmpezarEntrada();
  if (EsEdicion()) {
    PintarCampo(true);
    if (TieneTextoParaTeclear(FTipo) && !TextoRechazado) {
      TBandera clave(CambiodeClave);
      FText = TextoParaTeclear(FTipo, FV, FVf);
      Edicion->setText(FText);
    }
    Edicion->selectAll();
  } else if (FTipoEntrada == TeOpciones) {
    PintarCampo(true);
  }
  AnunciarFoco();
}

void TEntrada::DoExit() {
  QPointer<TEntrada> yo(this);
  if (EsEdicion()) {
    PintarCampo(false);
    if (Edicion->text() != FText) FCambiado = true;
    FText = Edicion->text();
    if (!FText.isEmpty()) {
      TBandera clave(CambiodeClave);
      Convertir();
    } else {
      FV = 0;
      FVf = 0;
    }
  } else if (FTipoEntrada == TeOpciones) {
    PintarCampo(false);
  }
  if (!yo || !TerminarSalida()) return;
  SoltarCampoAtras();
}

// ---- Keys ----

bool TEntrada::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == Edicion && Evento && Evento->type() == QEvent::KeyPress)
    return FiltrarTecla(static_cast<QKeyEvent*>(Evento));
  if (Objeto == Edicion) SeleccionarAlEntrarConClic(Edicion, Evento);
  if (ComboBox && Objeto == ComboBox->view() && Evento && Evento->type() == QEvent::ShortcutOverride) {
    // Enter on the opened list chooses its row (the list takes it here,
    // before any key press): a choice by keys.
    const auto* tecla = static_cast<QKeyEvent*>(Evento);
    const QModelIndex fila = ComboBox->view()->currentIndex();
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && fila.isValid() &&
        (fila.flags() & Qt::ItemIsEnabled))
      FEleccionConTecla = true;
  }
  if (Objeto == ComboBox && ComboBox) {
    // Refilled every time it takes the focus, but not when its own popup
    // gives the focus back.
    if (Evento->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(Evento)->reason() != Qt::PopupFocusReason)
      EntradaenCombo(ComboBox);
    if (Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Backspace) {
      // Backspace: no choice.
      ComboBox->setCurrentIndex(0);
      ElegirOpcion(0);
      return true;
    }
    if (Evento->type() == QEvent::KeyPress && RecorreLaLista(static_cast<QKeyEvent*>(Evento))) {
      const QScopedValueRollback<const QComboBox*> quieta(ListaConTecla, ComboBox);
      ComboBox->event(Evento);
      return true;
    }
  }
  return QWidget::eventFilter(Objeto, Evento);
}

// ---- Option list, check box and calendar ----

void TEntrada::EntradaenCombo(QObject*) {
  if (!ComboBox) return;
  if (FTabladeOpciones != 0) {
    FItems.clear();
    const TAplicacion* app = ObtenerAplicacion();
    // A row outside the table has no options.
    if (app && FTabladeOpciones >= 1 && FTabladeOpciones <= 100) {
      for (int i = 1; i <= 24; ++i) {
        const QString opcion = app->Opciones[FTabladeOpciones][i];
        if (!opcion.isEmpty()) FItems.append(opcion);
      }
    }
  }
  const QSignalBlocker bloqueo(ComboBox);
  // The list is rebuilt only when its items changed: the focus comes back
  // to the list after a message shown from its own choice, while the list
  // is still handling that choice, and emptying it there frees the rows its
  // popup is working on.
  bool igual = ComboBox->count() == FItems.size() + 1 && ComboBox->itemText(0).isEmpty();
  for (int i = 0; igual && i < FItems.size(); ++i) igual = ComboBox->itemText(i + 1) == FItems[i];
  if (!igual) {
    ComboBox->clear();
    ComboBox->addItem(QString());
    ComboBox->addItems(FItems);
  }
  const int elegido = Ve();
  ComboBox->setCurrentIndex(elegido != 0 && elegido < ComboBox->count() ? elegido : -1);
}

void TEntrada::MarcarModificacion() {
  if (FBarra == 0) return;
  if (TInterfazBarra* barra = BarraPropia(); barra && !barra->EstaLeyendo()) barra->setHayModificacion(true);
}

void TEntrada::SiguienteControl() {
  if (TFormulario* formulario = TFormulario::FormularioDe(this)) formulario->SelectNext();
}

void TEntrada::ElegirOpcion(int Indice) {
  QPointer<TEntrada> yo(this);
  if (Indice != Ve()) {
    setVe(Indice);
    FCambiado = true;
    MarcarModificacion();
  }
  const bool conIntro = std::exchange(FEleccionConTecla, false);
  if (ListaConTecla != ComboBox && !conIntro) SiguienteControl();
  if (yo && OnChange) OnChange(this);
}

void TEntrada::ClickCasilla(bool Marcada) {
  // The bar's own writes (NoChequearCambios) are not the user's changes.
  const bool delPrograma = NoChequearCambios;
  setText(Marcada ? QStringLiteral("*") : QString());
  FCambiado = true;
  if (!delPrograma) MarcarModificacion();
}

void TEntrada::AbrirCalendario() {
  if (!FBotonCalendario || !Edicion) return;
  const QPoint esquina =
      FBotonCalendario->mapToGlobal(QPoint(FBotonCalendario->width(), FBotonCalendario->height()));
  const TAplicacion* app = ObtenerAplicacion();
  int anchura = app ? app->AnchuraPantalla : 0;
  int altura = app ? app->AlturaPantalla : 0;
  if (anchura <= 0 || altura <= 0) {
    // Not known yet: the screen the field is on.
    const QScreen* pantalla = screen();
    const QRect zona = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);
    anchura = zona.right() + 1;
    altura = zona.bottom() + 1;
  }
  const QPoint sitio = PosicionCalendario(esquina, anchura, altura);
  TFormularioCalendario calendario;
  calendario.Left = sitio.x();
  calendario.Top = sitio.y();
  if (FVf != 0) {
    calendario.Fecha = QStringLiteral("%1%2%3")
                           .arg(FVf % 100, 2, 10, QLatin1Char('0'))
                           .arg(FVf / 100 % 100, 2, 10, QLatin1Char('0'))
                           .arg(FVf / 10000, 4, 10, QLatin1Char('0'));
  }
  QPointer<TEntrada> yo(this);
  if (!calendario.Execute() || !yo) return;
  if (!Dentro() || window()->focusWidget() != Edicion) Foco();
  if (!yo || !Edicion) return;
  {
    TBandera clave(CambiodeClave);
    Edicion->setText(calendario.Fecha);
    FText = calendario.Fecha;
    // A refused date has emptied the field and taken the focus back.
    if (!Convertir()) return;
  }
  if (FTipodeBarra == Detalle && OnSalidaDetalle) OnSalidaDetalle(this, true);
  if (!yo) return;
  if (OnSalida) OnSalida(this);
  if (!yo) return;
  if (OnSalidaModificada) OnSalidaModificada(NumerodeClave, this);
  if (!yo) return;
  if (OnSalidaconCambio) OnSalidaconCambio(this);
  if (!yo) return;
  SiguienteControl();
}

bool TEntrada::FiltrarTecla(QKeyEvent* Evento) {
  if (Evento->key() == Qt::Key_Delete) {
    if (!EsEdicion()) return false;
    FCambiado = true;
    QChar borrar(127);
    if (OnValidar) OnValidar(Edicion, borrar);
    if (OnChange) OnChange(this);
    return false;
  }
  QChar c = CaracterTecla(*Evento);
  if (c.isNull()) return false;
  const bool filtrar = !(FTipo == Texto || FTipo == Contrasena) || !FCaracteres.isEmpty();
  if (filtrar && !Permitido(c)) c = QChar(0);
  const QChar tecleado = c;
  if (OnValidar) OnValidar(Edicion, c);
  if (c.unicode() != 0) {
    FCambiado = true;
    if (OnChange) OnChange(this);
  }
  if (c.unicode() == 0) return true;
  if (c == tecleado && (c.unicode() == 8 || c == Evento->text().at(0))) return false;
  // OnValidar gave another character: it goes in instead of the typed one.
  if (c.unicode() == 8)
    Edicion->backspace();
  else
    Edicion->insert(QString(c));
  return true;
}
