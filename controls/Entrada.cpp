#include "controls/Entrada.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QValidator>

#include "app/Aplicacion.h"
#include "common/CodigosIdentificacion.h"
#include "common/Mensajes.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

// What the user may put into the edit box, typed or pasted: at most the
// field's length, upper case where the field asks for it. (The edit box's
// own maximum would also cut the texts the program writes.)
class TValidadorEntrada : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& Entrada, int&) const override {
    if (Mayusculas) Entrada = Entrada.toUpper();
    if (Longitud > 0 && Entrada.size() > Longitud) return Invalid;
    return Acceptable;
  }
  void fixup(QString& Entrada) const override {
    if (Mayusculas) Entrada = Entrada.toUpper();
    if (Longitud > 0 && Entrada.size() > Longitud) Entrada.truncate(Longitud);
  }
  bool Mayusculas = false;
  int Longitud = 0;
};

bool EsDeNumero(TEntradaTipo t) {
  return t == Numero || t == NumeroCorto || t == EnteroLargo || t == Importe || t == Cientifico;
}
bool EsDeFecha(TEntradaTipo t) { return t == Fecha || t == Hora || t == AnoMes || t == MesDia; }
bool TieneTextoParaTeclear(TEntradaTipo t) {
  return t == Numero || t == NumeroCorto || t == Fecha || t == Hora || t == AnoMes || t == MesDia ||
         t == Importe;
}

// Sets a flag for the length of a scope, whatever way it is left.
class TBandera {
 public:
  explicit TBandera(bool& b) : bandera(b), antes(b) { bandera = true; }
  ~TBandera() { bandera = antes; }

 private:
  bool& bandera;
  bool antes;
};

}  // namespace

std::function<void(TBarraConfigurable*)> LiberadorBarraConfigurable;

void CerrarBarraConfigurable() {
  TAplicacion* app = ObtenerAplicacion();
  if (!app || !app->BarraConfigurableAbierta || app->BarraConfigurableEjecucion) return;
  if (app->BarraConfigurable && LiberadorBarraConfigurable) LiberadorBarraConfigurable(app->BarraConfigurable);
  app->BarraConfigurable = nullptr;
  app->BarraConfigurableAbierta = false;
  app->NombreBarraPanelPropietario.clear();
}

TEntrada::TEntrada(TFormulario* Owner, QWidget* Parent, const PropiedadesEntrada& Propiedades)
    : QWidget(Parent), TComponente(Owner, this), TControlCompuesto(this) {
  Etiqueta = new QLabel(FTitulo, this);
  Etiqueta->move(0, 3);
  Edicion = new TEditVZK(this);
  Edicion->setValidator(new TValidadorEntrada(Edicion));
  QFont letra = Edicion->font();
  letra.setBold(true);
  Edicion->setFont(letra);
  Edicion->installEventFilter(this);
  connect(Edicion, &QLineEdit::textChanged, this, [this] {
    if (!CambiodeClave && OnCambio) OnCambio(this);
  });
  setFocusProxy(Edicion);
  PintarEtiqueta(false);
  PintarCampo(false);
  ConfigurarTipo();
  Disponer();
  Aplicar(Propiedades);
  if (!Owner || Owner->EstaCargado()) Loaded();
}

TEntrada::~TEntrada() = default;

void TEntrada::Aplicar(const PropiedadesEntrada& P) {
  TBandera cargando(FCargando);
  if (!P.Name.isEmpty()) setName(P.Name);
  move(P.Left, P.Top);
  setBarra(P.Barra);
  setTipodeBarra(P.TipodeBarra);
  setCeros(P.Ceros);
  setCaracteres(P.Caracteres);
  setHorasNegativas(P.HorasNegativas);
  setTipoEntrada(P.TipoEntrada);
  setField(P.Field);
  setTamano(P.Tamano);
  setTipo(P.Tipo);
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
  setEnabled(P.Enabled);
  if (!P.Visible) hide();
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

void TEntrada::setCaracteres(const QString& Valor) {
  if (Valor == FCaracteres) return;
  FCaracteres = Valor;
  Permitidos.reset();
  Permitidos.set(8);
  for (QChar c : Valor)
    if (c.unicode() <= 255) Permitidos.set(c.unicode());
}

void TEntrada::setTipoEntrada(TTipoEntrada Valor) {
  if (Valor == FTipoEntrada) return;
  // The inner controls of the other modes come with their own layout.
  FTipoEntrada = Valor;
  Disponer();
}

void TEntrada::setTamano(TTamano Valor) {
  if (Valor == FTamano) return;
  FTamano = Valor;
  Disponer();
}

void TEntrada::setTipo(TEntradaTipo Valor) {
  if (Valor == FTipo) return;
  FTipo = Valor;
  if (EsEdicion()) ConfigurarTipo();
}

void TEntrada::ConfigurarTipo() {
  if (!EsEdicion()) return;
  Permitidos.reset();
  Permitidos.set(8);
  auto digitos = [this] {
    for (char c = '0'; c <= '9'; ++c) Permitidos.set(static_cast<unsigned char>(c));
  };
  auto conjunto = [this](const char* caracteres) {
    for (const char* c = caracteres; *c; ++c) Permitidos.set(static_cast<unsigned char>(*c));
  };
  switch (FTipo) {
    case Texto:
    case Contrasena:
      for (QChar c : std::as_const(FCaracteres))
        if (c.unicode() <= 255) Permitidos.set(c.unicode());
      break;
    case Entero:
    case EnteroLargo:
    case Hora:
      digitos();
      if (FHorasNegativas) conjunto("-");
      break;
    case Fecha:
    case AnoMes:
    case MesDia:
      digitos();
      break;
    case Numero:
    case NumeroCorto:
    case Cientifico:
      digitos();
      conjunto(",-.");
      break;
    case Importe:
      digitos();
      conjunto("*+,-./=");
      break;
    case NIF:
      digitos();
      for (char c = 'A'; c <= 'Z'; ++c) Permitidos.set(static_cast<unsigned char>(c));
      for (char c = 'a'; c <= 'z'; ++c) Permitidos.set(static_cast<unsigned char>(c));
      break;
  }
  auto* validador = const_cast<TValidadorEntrada*>(
      dynamic_cast<const TValidadorEntrada*>(Edicion->validator()));
  validador->Mayusculas =
      FTipo == Contrasena || FTipo == NIF || (FMayusculas && FTipoEntrada == TeEdit);
  validador->Longitud = FLongitudEdit;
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
  if (!EsEdicion()) return;
  if (auto* validador = dynamic_cast<const TValidadorEntrada*>(Edicion->validator()))
    const_cast<TValidadorEntrada*>(validador)->Longitud = Valor;
}

void TEntrada::setCentrarTitulo(bool Valor) {
  if (Valor == FCentrarTitulo) return;
  FCentrarTitulo = Valor;
  Disponer();
}

void TEntrada::setMayusculas(bool Valor) {
  if (Valor == FMayusculas) return;
  FMayusculas = Valor;
  if (FTipoEntrada == TeEdit) ConfigurarTipo();
}

void TEntrada::setTitulo(const QString& Valor) {
  if (Valor == FTitulo) return;
  FTitulo = Valor;
  Etiqueta->setText(Valor);
  Etiqueta->adjustSize();
}

void TEntrada::setTituloPos(TTituloPos Valor) {
  if (Valor == FTituloPos) return;
  FTituloPos = Valor;
  Disponer();
}

void TEntrada::setTituloEsp(int Valor) {
  if (Valor == FTituloEsp) return;
  FTituloEsp = Valor;
  Disponer();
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

void TEntrada::setEtiquetaColor(ColoresEtiqueta Valor) {
  if (Valor == FEtiquetaColor) return;
  FEtiquetaColor = Valor;
  PintarEtiqueta(false);
}

void TEntrada::setEtiquetaNegrita(bool Valor) {
  if (Valor == FEtiquetaNegrita) return;
  FEtiquetaNegrita = Valor;
  PintarEtiqueta(false);
}

void TEntrada::setAlineacion(TAlignment Valor) {
  FAlineacion = Valor;
  if (EsEdicion()) Edicion->setAlineacion(Valor);
}

void TEntrada::setPosicionar(int Valor) {
  FPosicionar = Valor;
  if (Valor != 0 && EsEdicion()) {
    Edicion->setFocus(Qt::OtherFocusReason);
    Edicion->setSelection(Valor, 1);
  }
}

// ---- Layout and looks (the other modes and sizes lay out on their own) ----

void TEntrada::Disponer() {
  Etiqueta->adjustSize();
  const int altoEdicion = 21;
  if (FTituloPos == TTituloPos::Izquierda) {
    Etiqueta->move(0, 3);
    Edicion->setGeometry(FTituloEsp, 0, FEdicionWidth, altoEdicion);
    resize(FEdicionWidth + FTituloEsp, 21);
  } else {
    int izquierda = 0;
    if (FCentrarTitulo)
      izquierda = (FEdicionWidth - Etiqueta->fontMetrics().horizontalAdvance(FTitulo)) / 2;
    Etiqueta->move(izquierda, 0);
    Edicion->setGeometry(0, 14, FEdicionWidth, altoEdicion);
    resize(FEdicionWidth, 35);
  }
}

void TEntrada::PintarEtiqueta(bool Activa) {
  QColor color = ColorLabelNormal;
  if (Activa) {
    color = ColorLabelActiva;
  } else {
    switch (FEtiquetaColor) {
      case aeNormal:
        color = ColorLabelNormal;
        break;
      case ceRojo:
        color = QColor(255, 0, 0);
        break;
      case ceVerde:
        color = QColor(0, 128, 0);
        break;
      case ceNegro:
        color = QColor(0, 0, 0);
        break;
      case ceGris:
        color = QColor(128, 128, 128);
        break;
    }
  }
  QPalette paleta = Etiqueta->palette();
  paleta.setColor(QPalette::WindowText, color);
  Etiqueta->setPalette(paleta);
  QFont letra = Etiqueta->font();
  letra.setUnderline(Activa);
  letra.setBold(FEtiquetaNegrita);
  Etiqueta->setFont(letra);
}

void TEntrada::PintarCampo(bool Activo) {
  QPalette paleta = Edicion->palette();
  paleta.setColor(QPalette::Base, Activo ? ColorCampoActivo : ColorCampoNormal);
  paleta.setColor(QPalette::Text, Activo ? ColorFontActivo : ColorFontNormal);
  Edicion->setPalette(paleta);
}

// ---- Text and values ----

void TEntrada::MostrarTexto() {
  switch (FTipoEntrada) {
    case TeEdit:
    case TeFechaCalendar:
      Edicion->setText(FText);
      break;
    case TeOpciones:
      if (ComboBox) ComboBox->setCurrentIndex(ComboBox->count() == 0 ? -1 : Ve());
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
  Edicion->setText(QString());
  FV = 0;
  FVf = 0;
}

bool TEntrada::Convertir() {
  if (FTipo == Texto || FTipo == Contrasena) return true;
  if (FTipo == NIF) {
    ComprobarNIF();
    return true;
  }
  TOpcionesConversion o = OpcionesConversionActuales();
  o.Tipo = FTipo;
  o.SalidaFecha = FSalidaFecha;
  o.Moneda = Moneda;
  o.Ceros = FCeros;
  o.ValorCero = FValorCero;
  o.LongitudEdit = FLongitudEdit;
  const TResultadoConversion r = ConvertirTexto(FText, o);
  if (r.Rechazado) {
    MensajeAviso(r.Mensaje, QString());
    Vaciar();
    Foco();
    return false;
  }
  TBandera clave(CambiodeClave);
  FText = r.Mostrado;
  Edicion->setText(FText);
  if (EsDeNumero(FTipo)) FV = r.V;
  if (EsDeFecha(FTipo)) FVf = r.Vf;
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
    Edicion->setText(nif);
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
    case TeFechaCalendar: {
      const int antes = FEntradas;
      Edicion->setFocus(Qt::OtherFocusReason);
      ActualizarDentro();
      if (FEntradas == antes) DoEnter();
      Edicion->selectAll();
      break;
    }
    case TeOpciones:
      if (ComboBox) ComboBox->setFocus(Qt::OtherFocusReason);
      break;
    case TeCheck:
      break;
  }
}

TInterfazBarra* TEntrada::BarraPropia() const { return BarraDeFormulario(Owner(), FBarra); }

TInterfazBarra* TEntrada::BarraPrincipal() const { return BarraDeFormulario(Owner(), 1); }

void TEntrada::DoEnter() {
  ++FEntradas;
  if (FBarra != 0) {
    if (TInterfazBarra* barra = BarraPropia(); barra && barra->BarraListadosAbierta())
      barra->CerrarBarraListados();
  }
  CerrarBarraConfigurable();
  FCambiado = false;
  PintarEtiqueta(true);
  if (EsEdicion()) {
    PintarCampo(true);
    if (TieneTextoParaTeclear(FTipo)) {
      TBandera clave(CambiodeClave);
      FText = TextoParaTeclear(FTipo, FV, FVf);
      Edicion->setText(FText);
    }
    Edicion->selectAll();
  }
  if (FBarra != 0) {
    if (TInterfazBarra* principal = BarraPrincipal()) principal->setComponenteFoco(this);
  }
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
  }
  if (!yo) return;
  if (OnExit) OnExit(this);
  if (!yo) return;
  PintarEtiqueta(false);
  if (FTipodeBarra == Detalle && OnSalidaDetalle) OnSalidaDetalle(this, true);
  if (!yo) return;
  if (OnSalida) OnSalida(this);
  if (!yo) return;
  if (FCambiado) {
    if (OnSalidaModificada) OnSalidaModificada(NumerodeClave, this);
    if (!yo) return;
    if (OnSalidaconCambio) OnSalidaconCambio(this);
    if (!yo) return;
  }
  if (FBarra != 0) {
    if (TInterfazBarra* principal = BarraPrincipal()) principal->setCampoAtras(false);
  }
}

// ---- Keys ----

bool TEntrada::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == Edicion && Evento->type() == QEvent::KeyPress)
    return FiltrarTecla(static_cast<QKeyEvent*>(Evento));
  return QWidget::eventFilter(Objeto, Evento);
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
  QChar c;
  if (Evento->key() == Qt::Key_Backspace) {
    c = QChar(8);
  } else {
    const QString texto = Evento->text();
    if (texto.isEmpty() || texto.at(0).unicode() < 32 || texto.at(0).unicode() == 127) return false;
    if (Evento->modifiers() & Qt::ControlModifier) return false;
    c = texto.at(0);
  }
  const bool filtrar = !(FTipo == Texto || FTipo == Contrasena) || !FCaracteres.isEmpty();
  if (filtrar && (c.unicode() > 255 || !Permitidos.test(c.unicode()))) c = QChar(0);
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
