/*
 * Holds a bank account as bare text in FText and derives what its two boxes show: the grouped
 * account on the left, the bank or country on the right. Typed text arrives through DoExit and
 * record values through setValor; both end in setText, which calls MostrarYComprobar to recognise
 * the kind of account, check it and display it. A refused account empties the field and takes the
 * focus back. The checks can open messages, so code that runs after them first tests a QPointer to
 * see that the field still exists.
 */
#include "controls/Iban.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>

#include "app/Aplicacion.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "controls/EditVZK.h"
#include "data/Referencias.h"

namespace {

// Groups of four characters separated by single blanks.
QString EnGrupos(const QString& Texto) {
  // Cuts the text four characters at a time, and the last group may be shorter: "ABCDEFGHIJ" gives
  // "ABCD EFGH IJ". An empty text gives an empty result.
  QStringList grupos;
  for (int i = 0; i < Texto.size(); i += 4) grupos.append(Texto.mid(i, 4));
  return grupos.join(QLatin1Char(' '));
}

QString Banco(const QString& Entidad) {
  QString nombre;
  bool ok = false;
  const int codigo = Entidad.toInt(&ok);
  if (ok) NombreBanco(codigo, nombre);
  return nombre;
}

bool EsLetraAZ(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

}  // namespace

TIban::TIban(TFormulario* Owner, QWidget* Parent, const PropiedadesIban& Propiedades)
    : TCampoTitulado(Owner, Parent) {
  FTitulo = QStringLiteral("IBAN");
  FTituloEsp = 40;
  FLongitudEdit = 24;
  Edicion = NuevaEdicion();
  auto* validador = new TValidadorCampo(Edicion);
  validador->Mayusculas = true;
  // An account may be pasted in groups of four: its blanks go on leaving.
  validador->SinContarBlancos = true;
  ValidarEdicion(validador);
  Salida = new QLineEdit(this);
  Salida->setObjectName(QStringLiteral("Salida"));
  Salida->setEnabled(false);
  Salida->setReadOnly(true);
  Salida->setFocusPolicy(Qt::NoFocus);
  Etiqueta->setText(FTitulo);
  // The width and size setters return at once when given the value already held, so Aplicar would
  // not put the default sizes on the boxes; they are set here. 21 is what Alto() gives for
  // TaNormal.
  Edicion->resize(FEdicionWidth, 21);
  Salida->resize(FSalidaWidth, 21);
  PintarEtiqueta(false);
  PintarCampos(false);
  Aplicar(Propiedades);
}

TIban::~TIban() = default;

void TIban::Aplicar(const PropiedadesIban& P) {
  AplicarEnlace(P);
  setTitulo(P.Titulo);
  setTituloPos(P.TituloPos);
  setTituloEsp(P.TituloEsp);
  setCentrarTitulo(P.CentrarTitulo);
  setText(P.Text);
  setLongitudEdit(P.LongitudEdit);
  setEdicionWidth(P.EdicionWidth);
  setSalidaWidth(P.SalidaWidth);
  setTamano(P.Tamano);
  setEtiquetaColor(P.EtiquetaColor);
  setEtiquetaNegrita(P.EtiquetaNegrita);
  setCaracteres(P.Caracteres);
  setObligatorio(P.Obligatorio);
  setNoGrabar(P.NoGrabar);
  setUltimoDetalle(P.UltimoDetalle);
  AplicarEstado(P);
  Disponer();
}

// ---- Properties ----

void TIban::setEdicionWidth(int Valor) {
  if (Valor == FEdicionWidth) return;
  FEdicionWidth = Valor;
  Edicion->resize(Valor, Edicion->height());
  Disponer();
}

void TIban::setSalidaWidth(int Valor) {
  if (Valor == FSalidaWidth) return;
  FSalidaWidth = Valor;
  // A width of 1 means no bank box, just as 0 does: the box is shrunk to 0 and hidden. Disponer
  // reads the real width of Salida, so a hidden box takes no room.
  Salida->resize(Valor == 1 ? 0 : Valor, Salida->height());
  Salida->setVisible(Valor != 1 && Valor != 0);
  Disponer();
}

int TIban::Alto() const {
  switch (FTamano) {
    case TaGrande:
      return 28;
    case TaPequeno:
      return 19;
    case TaSuperpequeno:
      return 13;
    default:
      return 21;
  }
}

void TIban::setTamano(TTamano Valor) {
  if (Valor == FTamano) return;
  FTamano = Valor;
  const int puntos = Valor == TaGrande ? 12 : Valor == TaNormal ? 8 : 7;
  for (QWidget* w : {static_cast<QWidget*>(Etiqueta), static_cast<QWidget*>(Edicion),
                     static_cast<QWidget*>(Salida)}) {
    QFont letra = w->font();
    if (w != Etiqueta) letra.setFamily(QStringLiteral("Verdana"));
    letra.setPointSize(puntos);
    w->setFont(letra);
  }
  Etiqueta->resize(Etiqueta->width(), Etiqueta->sizeHint().height());
  for (QLineEdit* caja : {static_cast<QLineEdit*>(Edicion), Salida}) {
    caja->setFrame(Valor != TaSuperpequeno);
    caja->resize(caja->width(), Alto());
  }
}

// ---- Layout and looks ----

void TIban::Disponer() {
  // With the title on the left and the default sizes, Salida starts at 40 + 185 + 2 = 227 and the
  // field is 185 + 135 + 40 + 2 = 362 wide, exactly where Salida ends. With the title above, the
  // boxes go 14 pixels down and the height is fixed at 35.
  const int salida = Salida->width();
  if (FTituloPos == TTituloPos::Izquierda) {
    ColocarTitulo(0, 3, FTituloEsp);
    Edicion->move(FTituloEsp, 0);
    resize(FEdicionWidth + salida + FTituloEsp + 2, Alto() == 28 ? 29 : Alto());
  } else {
    int izquierda = 0;
    if (FCentrarTitulo)
      izquierda = std::max(0, (FEdicionWidth - Etiqueta->fontMetrics().horizontalAdvance(FTitulo)) / 2);
    ColocarTitulo(izquierda, 0, FEdicionWidth + salida + 2 - izquierda);
    Edicion->move(0, 14);
    resize(FEdicionWidth + salida + 2, 35);
  }
  Salida->move(Edicion->x() + FEdicionWidth + 2, Edicion->y());
}

void TIban::PintarCampos(bool Activo) {
  PintarEdicion(Activo);
  QPalette salida = Salida->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    salida.setColor(g, QPalette::Base, ColorCampoNormal);
  Salida->setPalette(salida);
}

void TIban::Pintar() {
  ColoresCampoAplicacion(FTamano == TaSuperpequeno);
  for (QLineEdit* caja : {static_cast<QLineEdit*>(Edicion), Salida}) {
    QFont letra = caja->font();
    letra.setBold(false);
    caja->setFont(letra);
  }
  PintarCampos(Dentro());
  FondoDisenoBlanco();
}

// ---- Text, display and check ----

bool TIban::SoloMostrar() const {
  // True means show without checking: the bar is reading a record, or the field names a bar that
  // cannot be found. A field with no bar (0) is checked on each setText.
  if (FBarra == 0) return false;
  const TInterfazBarra* barra = BarraDeFormulario(Owner(), FBarra);
  return !barra || barra->EstaLeyendo();
}

void TIban::setText(const QString& Valor) {
  if (Valor != FText) FText = Valor;
  // Runs even when the text has not changed, because DoEnter leaves the bare account in the box
  // and this call puts the groups back.
  MostrarYComprobar(SoloMostrar());
}

void TIban::Mostrar(const QString& TextoEdicion, const QString& TextoSalida) {
  Edicion->setText(TextoEdicion);
  Salida->setText(TextoSalida);
}

void TIban::Vaciar() {
  FText.clear();
  Mostrar(QString(), QString());
}

bool TIban::ValidarIBANExtrajero(const QString& Texto, QString& TextoSalida) const {
  // The leading :: picks the free function; without it the method would call itself without end.
  return ::ValidarIBANExtrajero(Texto, TextoSalida);
}

void TIban::MostrarYComprobar(bool SoloMostrar) {
  QPointer<TIban> yo(this);
  const QString texto = FText;
  if (texto.trimmed().isEmpty()) {
    Mostrar(QString(), QString());
    return;
  }
  auto rechazar = [&] {
    if (!yo) return;
    Vaciar();
    Foco();
  };
  // The first character decides the kind: anything but A to Z is taken as a bare account code.
  // After that, "ES" means a Spanish IBAN and any other start a foreign one.
  if (!EsLetraAZ(texto.at(0))) {
    // A Spanish account code, shown as its IBAN.
    if (!SoloMostrar && !ComprobarCCC(texto)) return rechazar();
    if (!yo) return;
    const QString ccc = texto.left(20);
    const QString iban = QStringLiteral("ES") + EnteroATexto(DigitosControlIBAN(ccc), 2);
    Mostrar(iban + QLatin1Char(' ') + EnGrupos(ccc), Banco(ccc.left(4)));
    return;
  }
  if (texto.startsWith(QLatin1String("ES"))) {
    if (!SoloMostrar) {
      // Positions in a Spanish IBAN: 0-1 "ES", 2-3 the check digits, 4-23 the account code, whose
      // first four digits are the bank. The length is tested first so that the cuts below get
      // whole parts.
      if (texto.size() != 24) {
        MensajeAviso(QStringLiteral("Formato de IBAN incorrecto (24 caracteres)"));
        return rechazar();
      }
      const QString ccc = texto.mid(4, 20);
      const bool valido =
          ValidarCCC(ccc, false) && EnteroATexto(DigitosControlIBAN(ccc), 2) == texto.mid(2, 2);
      if (!yo) return;
      // Wrong check digits are not final: the user may confirm and keep the text. A wrong length,
      // refused above, cannot be kept.
      if (!valido && !Confirmar(QStringLiteral("El código IBAN es incorrecto"),
                                QStringLiteral("Confirme si desea mantener el dato introducido"), false))
        return rechazar();
      if (!yo) return;
    }
    Mostrar(EnGrupos(texto), Banco(texto.mid(4, 4)));
    return;
  }
  // A foreign IBAN: its country and length. While a record is read the
  // stored text is only shown, never emptied.
  QString pais;
  if (SoloMostrar) {
    const TBanco* banco = BancoExtranjero(texto);
    if (banco && banco->Longitud == texto.size()) pais = QStringLiteral("IBAN de ") + banco->NomPais;
  } else if (!ValidarIBANExtrajero(texto, pais)) {
    return rechazar();
  }
  if (!yo) return;
  Mostrar(EnGrupos(texto), pais);
}

// ---- Value ----

QVariant TIban::Valor() const { return FText; }

void TIban::setValor(const QVariant& Valor) {
  if (ValoresIguales(Valor, this->Valor())) return;
  QPointer<TIban> yo(this);
  if (EsNuloOVacio(Valor)) {
    setText(QString());
  } else {
    const QString texto = Valor.toString();
    if (texto.size() > FLongitudEdit) {
      MensajeAviso(QStringLiteral("Iban incorrecto (maximo ") + QString::number(FLongitudEdit) +
                   QStringLiteral(" caracteres)"));
      if (!yo) return;
      setText(QString());
    } else {
      setText(texto);
    }
  }
  // Also reached after a refusal, so a handler must read the field's current text, which may now
  // be empty.
  if (yo && OnTexto) OnTexto(this);
}

// ---- Focus ----

void TIban::Foco() { EnfocarEdicion(); }

void TIban::DoEnter() {
  EmpezarEntrada();
  PintarCampos(true);
  AnunciarFoco();
  // The account is edited bare, without the blanks between groups.
  if (!FText.trimmed().isEmpty()) {
    TBandera clave(CambiodeClave);
    Edicion->setText(NormalizarTexto(FText, 2, FLongitudEdit).trimmed());
  }
  // Taken after the blanks are removed, so that DoExit compares bare text with bare text and
  // losing the groups does not count as a change.
  FMostradoAlEntrar = Edicion->text();
  Edicion->selectAll();
}

void TIban::DoExit() {
  QPointer<TIban> yo(this);
  PintarCampos(false);
  // Compared before setText, which rewrites the box with the groups and would make an untouched
  // account look changed.
  if (Edicion->text() != FMostradoAlEntrar) FCambiado = true;
  QString tecleado = Edicion->text();
  tecleado.remove(QLatin1Char(' '));
  setText(tecleado);
  if (yo) TerminarSalida();
}
