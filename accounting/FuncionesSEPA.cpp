/*
 * Turns one transfer order into a flat file of 600-character records or into a pain.001.001.03 XML
 * message, and writes it to disk. A caller initialises the order, fills it in, adds the
 * beneficiaries and then calls one of the two Generar functions. These check the file name, have
 * the matching Construir function check the order and build the bytes in memory, and write only if
 * nothing was refused. Errors collect in the order itself. Both forms share the checks, the
 * reference rule, the transfer codes and the rounding to the cent, so they agree on sums and
 * refusals.
 */
#include "accounting/FuncionesSEPA.h"

#include <QBuffer>
#include <QXmlStreamWriter>
#include <cmath>

#include "app/Aplicacion.h"
#include "common/DisenoRegistro.h"
#include "common/FicheroAgencia.h"
#include "common/FuncionesComunes.h"
#include "common/NormalizacionCampos.h"
#include "data/Configuracion.h"
#include "platform/rtl/Reloj.h"

namespace {

// Bank files are in euros whatever the period's currency: every sum is
// rounded to the cent.
double SumaCentimos(double Importe) { return Redondear(2, Importe); }

// The namespace names the message version. The elements written further down, and their order,
// belong to this version and have to change along with it.
const QString kEspacioNombres = QStringLiteral("urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");
const QString kEspacioInstancia = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The apostrophe is not in this list: TextoXMLSEPA lets it through on its own account, together
// with the XML signs, and TextoFicheroSEPA drops it.
bool enConjuntoSEPA(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) return true;
  switch (c) {
    case u' ': case u'(': case u')': case u'+': case u',': case u'-': case u'.': case u'/':
    case u':': case u'?':
      return true;
    default:
      return false;
  }
}

// The character as the SEPA set writes it: a letter the set lacks by its
// plain letters ("ñ" "n", "Ç" "C", "ł" "l", "Æ" "AE"), as the Latin
// character set of the SEPA rules asks; any other character as it is.
QString enLetrasSEPA(QChar c) {
  if (enConjuntoSEPA(c.unicode())) return QString(c);
  const QString base = LetrasBase(c);
  // The result can be longer than one character ("AE"), so callers must apply their length limits
  // to the output and not to the source text.
  return base.isEmpty() ? QString(c) : base;
}

// Each letter of the text that the SEPA set cannot write even by its plain
// letters (a Greek or Cyrillic letter), once, in order.
QString letrasSinCabidaSEPA(const QString& texto) {
  QString perdidas;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    // A letter beyond the basic plane takes two units of the string. The pair is judged and
    // reported as a whole, and its second half skipped, so that no half letter gets into the
    // message.
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
      if (QChar::isLetter(QChar::surrogateToUcs4(c, texto.at(i + 1)))) perdidas += texto.mid(i, 2);
      ++i;
      continue;
    }
    // Signs and digits are not reported, as dropping them does not change a name's letters.
    if (!EsLetraDeNombre(c) || perdidas.contains(c)) continue;
    // One character without a place is enough to report the letter. In "Ñandú Ω" the Ñ and the ú
    // have plain letters, so only the Ω is returned.
    for (QChar l : enLetrasSEPA(c)) {
      if (!enConjuntoSEPA(l.unicode())) {
        perdidas.append(c);
        break;
      }
    }
  }
  return perdidas;
}

// The names of the XML file are never written short of a letter: the field
// and the party are named with the letters it cannot hold.
void comprobarNombresXML(const RNorma34SEPA& orden, QStringList& errores) {
  const QString texto = QStringLiteral(" tiene letras que no se pueden escribir en el fichero: ");
  if (const QString l = letrasSinCabidaSEPA(orden.Ordenante.Nombre); !l.isEmpty())
    errores.append(QStringLiteral("El campo Nm del ordenante") + texto + l);
  // Beneficiaries are numbered from 1 in the order they were added, which is also their order in
  // the file.
  int n = 0;
  for (const RBeneficiariosNorma34SEPA& b : orden.Beneficiarios) {
    ++n;
    if (const QString l = letrasSinCabidaSEPA(b.Nombre); !l.isEmpty())
      errores.append(QStringLiteral("El campo Nm del beneficiario Nº %1").arg(n) + texto + l);
  }
}

// Kind 2 is the one the flat records also ask for in the NIF, IBAN and BIC fields. The width 0
// stands for no fixed length.
QString kind2(const QString& texto) { return NormalizarTexto(texto, 2, 0); }

QString poblacionConPostal(int postal, const QString& poblacion) {
  // Zero means that there is no postal code. Otherwise it is written with five digits, which
  // restores a leading zero: 8001 and "Barcelona" give "08001 Barcelona".
  if (postal == 0) return poblacion;
  return EnteroATexto(postal, 5) + QLatin1Char(' ') + poblacion;
}

QString referenciaBeneficiario(const RBeneficiariosNorma34SEPA& b) {
  // Only an empty reference is replaced by the NIF. Both files take the reference from here, so a
  // payment carries the same one in either form.
  return b.RefOrdenante.isEmpty() ? b.NIF : b.RefOrdenante;
}

// What neither file can carry: the bank would reject the file or pay the
// wrong thing, so the order is refused before anything is built.
void comprobarOrden(const RNorma34SEPA& orden, QStringList& errores) {
  if (orden.FechaCreacion <= 0) errores.append(QStringLiteral("No se ha indicado la fecha de creación de la remesa"));
  if (orden.FechaEjecucion <= 0) errores.append(QStringLiteral("No se ha indicado la fecha de cargo de la remesa"));
  if (kind2(orden.IBAN).isEmpty()) errores.append(QStringLiteral("No se ha indicado el IBAN de la cuenta de cargo"));
  // The name is tested as it would be written: one made up only of characters that are dropped
  // counts as missing. The same holds for the beneficiaries' names and references.
  if (TextoXMLSEPA(orden.Ordenante.Nombre, 70).trimmed().isEmpty())
    errores.append(QStringLiteral("No se ha indicado el nombre del ordenante"));
  if (orden.Beneficiarios.empty()) errores.append(QStringLiteral("La remesa no tiene ningún beneficiario"));
  // The loop does not stop at the first fault, so all the reasons for all the beneficiaries are
  // reported together.
  int n = 0;
  for (const RBeneficiariosNorma34SEPA& b : orden.Beneficiarios) {
    ++n;
    const QString quien = QStringLiteral("El beneficiario Nº %1 ").arg(n);
    if (TextoXMLSEPA(b.Nombre, 70).trimmed().isEmpty()) errores.append(quien + QStringLiteral("no tiene nombre"));
    // Compared after rounding, so -0.004 counts as zero; a zero amount is accepted.
    if (Redondear(2, b.Importe) < 0) errores.append(quien + QStringLiteral("tiene un importe negativo"));
    if (TextoXMLSEPA(referenciaBeneficiario(b), 35).trimmed().isEmpty())
      errores.append(quien + QStringLiteral("no tiene referencia ni NIF"));
    if (kind2(b.IBAN).isEmpty()) errores.append(quien + QStringLiteral("no tiene IBAN"));
  }
}

// The XML needs the sum before the first transfer is written. The flat file adds up as it goes,
// with the same rounding at each step, so both reach the same figure.
double totalOrden(const RNorma34SEPA& orden) {
  double total = 0.0;
  for (const RBeneficiariosNorma34SEPA& b : orden.Beneficiarios) total = SumaCentimos(total + b.Importe);
  return total;
}

// The flat file's records: the order, and the beneficiary and the totals
// of the record being built.
struct TRegistroSEPA {
  const RNorma34SEPA* Orden = nullptr;
  // Null while records 01 and 02 are built, so their layouts must not read it.
  const RBeneficiariosNorma34SEPA* Beneficiario = nullptr;
  double Total = 0.0;
  int Beneficiarios = 0;
  // Set anew before each totals record, because the two count different stretches of the file.
  int Registros = 0;
};

using R = TRegistroSEPA;

// All the records share length and code page. The page must stay the one that
// ConstruirFicheroNorma34SEPA passes to BytesFicheroAgencia.
TDiseno diseno(const QString& nombre, std::vector<TCampoDiseno> campos) {
  TDiseno d;
  d.Nombre = nombre;
  d.Longitud = 600;
  d.Pagina = TCodigoPagina::Windows1252;
  d.Campos = std::move(campos);
  return d;
}

// The order header. Like the other layouts it is built once and kept, so its readers reach the
// order through the record and capture nothing. The dates are whole numbers of eight digits and
// need no conversion. The fields must follow on without gaps up to column 600.
const TDiseno& registro01() {
  static const TDiseno d = diseno(
      QStringLiteral("01"),
      {CampoLiteral(1, QStringLiteral("01")), CampoLiteral(3, QStringLiteral("ORD")),
       CampoMarca(6, 5, QStringLiteral("Version"), LeerDe<R>([](const R& r) { return r.Orden->Version; })),
       CampoLiteral(11, QStringLiteral("001")),
       CampoTexto(14, 9, QStringLiteral("NIF del ordenante"), 2,
                  LeerDe<R>([](const R& r) { return r.Orden->Ordenante.Nif; })),
       CampoMarca(23, 3, QStringLiteral("Sufijo"), LeerDe<R>([](const R& r) { return r.Orden->Sufijo; })),
       CampoEntero(26, 8, QStringLiteral("Fecha de creación"),
                   LeerDe<R>([](const R& r) { return r.Orden->FechaCreacion; })),
       CampoEntero(34, 8, QStringLiteral("Fecha de ejecución"),
                   LeerDe<R>([](const R& r) { return r.Orden->FechaEjecucion; })),
       CampoLiteral(42, QStringLiteral("A")),
       CampoTexto(43, 34, QStringLiteral("IBAN del ordenante"), 2,
                  LeerDe<R>([](const R& r) { return r.Orden->IBAN; })),
       CampoMarca(77, 1, QStringLiteral("Detalle del cargo"),
                  LeerDe<R>([](const R& r) { return QString(r.Orden->DetalleCargo ? "1" : "0"); })),
       CampoTexto(78, 70, QStringLiteral("Nombre del ordenante"), 1,
                  LeerDe<R>([](const R& r) { return r.Orden->Ordenante.Nombre; })),
       CampoTexto(148, 50, QStringLiteral("Dirección del ordenante"), 1,
                  LeerDe<R>([](const R& r) { return r.Orden->Ordenante.Direccion; })),
       CampoTexto(198, 50, QStringLiteral("Población del ordenante"), 1, LeerDe<R>([](const R& r) {
                    return poblacionConPostal(r.Orden->Ordenante.Postal, r.Orden->Ordenante.Poblacion);
                  })),
       CampoTexto(248, 40, QStringLiteral("Provincia del ordenante"), 1,
                  LeerDe<R>([](const R& r) { return r.Orden->Ordenante.Provincia; })),
       CampoTexto(288, 2, QStringLiteral("País del ordenante"), 1,
                  LeerDe<R>([](const R& r) { return r.Orden->Ordenante.Pais; })),
       CampoBlancos(290, 311)});
  return d;
}

// Opens the block of SEPA transfers that record 04 closes.
const TDiseno& registro02() {
  static const TDiseno d = diseno(
      QStringLiteral("02"),
      {CampoLiteral(1, QStringLiteral("02")), CampoLiteral(3, QStringLiteral("SCT")),
       CampoMarca(6, 5, QStringLiteral("Version"), LeerDe<R>([](const R& r) { return r.Orden->Version; })),
       CampoTexto(11, 9, QStringLiteral("NIF del ordenante"), 2,
                  LeerDe<R>([](const R& r) { return r.Orden->Ordenante.Nif; })),
       CampoMarca(20, 3, QStringLiteral("Sufijo"), LeerDe<R>([](const R& r) { return r.Orden->Sufijo; })),
       CampoBlancos(23, 578)});
  return d;
}

// One transfer. The amount has 9 whole digits and 2 decimals, columns 84 to 94. The reference and
// the concept are fitted to their width before the layout sees them, so an overlong one is not
// refused for its length. The fields at 494 and 498 both carry the code of the transfer type.
const TDiseno& registro03() {
  static const TDiseno d = diseno(
      QStringLiteral("03"),
      {CampoLiteral(1, QStringLiteral("03")), CampoLiteral(3, QStringLiteral("SCT")),
       CampoMarca(6, 5, QStringLiteral("Version"), LeerDe<R>([](const R& r) { return r.Orden->Version; })),
       CampoLiteral(11, QStringLiteral("002")),
       CampoMarca(14, 35, QStringLiteral("Referencia del ordenante"), LeerDe<R>([](const R& r) {
                    return AjustarLongitud(referenciaBeneficiario(*r.Beneficiario), 35);
                  })),
       CampoLiteral(49, QStringLiteral("A")),
       CampoTexto(50, 34, QStringLiteral("IBAN del beneficiario"), 2,
                  LeerDe<R>([](const R& r) { return r.Beneficiario->IBAN; })),
       CampoImporte(84, 9, 2, QStringLiteral("Importe"), LeerDe<R>([](const R& r) { return r.Beneficiario->Importe; })),
       CampoLiteral(95, QStringLiteral("3")),
       CampoTexto(96, 11, QStringLiteral("BIC del beneficiario"), 2,
                  LeerDe<R>([](const R& r) { return r.Beneficiario->BIC; })),
       CampoTexto(107, 70, QStringLiteral("Nombre del beneficiario"), 1,
                  LeerDe<R>([](const R& r) { return r.Beneficiario->Nombre; })),
       CampoTexto(177, 50, QStringLiteral("Dirección del beneficiario"), 1,
                  LeerDe<R>([](const R& r) { return r.Beneficiario->Direccion; })),
       CampoTexto(227, 50, QStringLiteral("Población del beneficiario"), 1, LeerDe<R>([](const R& r) {
                    return poblacionConPostal(r.Beneficiario->Postal, r.Beneficiario->Poblacion);
                  })),
       CampoTexto(277, 40, QStringLiteral("Provincia del beneficiario"), 1,
                  LeerDe<R>([](const R& r) { return r.Beneficiario->Provincia; })),
       CampoTexto(317, 2, QStringLiteral("País del beneficiario"), 1,
                  LeerDe<R>([](const R& r) { return r.Beneficiario->Pais; })),
       CampoMarca(319, 140, QStringLiteral("Concepto"),
                  LeerDe<R>([](const R& r) { return TextoFicheroSEPA(r.Beneficiario->Concepto, 140); })),
       CampoBlancos(459, 35),
       CampoMarca(494, 4, QStringLiteral("Propósito"),
                  LeerDe<R>([](const R& r) { return CodigoTransferencia(r.Beneficiario->TipoTransferencia); })),
       CampoMarca(498, 4, QStringLiteral("Propósito"),
                  LeerDe<R>([](const R& r) { return CodigoTransferencia(r.Beneficiario->TipoTransferencia); })),
       CampoBlancos(502, 99)});
  return d;
}

// Records 04 and 99 have the same columns and differ in type and block name. Both read the same
// fields of the record, so Registros must be set before each is built.
TDiseno totales(const QString& tipo, const QString& bloque) {
  return diseno(tipo, {CampoLiteral(1, tipo), CampoLiteral(3, bloque),
                       CampoImporte(6, 15, 2, QStringLiteral("Importe total"), LeerDe<R>([](const R& r) { return r.Total; })),
                       CampoEntero(23, 8, QStringLiteral("Número de transferencias"),
                                   LeerDe<R>([](const R& r) { return r.Beneficiarios; })),
                       CampoEntero(31, 10, QStringLiteral("Número de registros"),
                                   LeerDe<R>([](const R& r) { return r.Registros; })),
                       CampoBlancos(41, 560)});
}

const TDiseno& registro04() {
  static const TDiseno d = totales(QStringLiteral("04"), QStringLiteral("SCT"));
  return d;
}

const TDiseno& registro99() {
  static const TDiseno d = totales(QStringLiteral("99"), QStringLiteral("ORD"));
  return d;
}

// One record through its design; a refusal is recorded under the record's
// message, with the field and the record it names.
void anadirRegistro(const TDiseno& d, const R& r, const QString& error, QStringList& lineas, QStringList& errores) {
  QStringList rechazos;
  // The line is kept even if refused, so that the count taken from the list stays right and the
  // remaining records are still checked; the builder discards them all later.
  const QString linea = ConstruirLinea(d, r, rechazos);
  for (const QString& rechazo : rechazos) errores.append(error + QStringLiteral(": ") + rechazo);
  lineas.append(linea);
}

// XML text runs with each apostrophe as the entity reference: the writer
// escapes the other four characters itself, so each appears escaped once.
void escribirTexto(QXmlStreamWriter& x, const QString& texto) {
  // inicio marks the start of the text not yet written. "O'Neil" goes out as "O", the entity and
  // "Neil". Writing the entity as plain text would not do, as its ampersand would be escaped
  // again.
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] != QLatin1Char('\'')) continue;
    // Skips the empty run before a leading apostrophe or between two together.
    if (i > inicio) x.writeCharacters(texto.mid(inicio, i - inicio));
    x.writeEntityReference(QStringLiteral("apos"));
    inicio = i + 1;
  }
  if (inicio < texto.size()) x.writeCharacters(texto.mid(inicio));
}

// The text must come already limited to the allowed characters; only XML escaping is done here. An
// empty text still leaves an empty element.
void elemento(QXmlStreamWriter& x, const QString& nombre, const QString& texto) {
  x.writeStartElement(nombre);
  escribirTexto(x, texto);
  x.writeEndElement();
}

void bloqueIdentificacion(QXmlStreamWriter& x, int tipo, const QString& id) {
  // An id that is of neither kind gets no block at all; the party is then known by its name alone.
  if (tipo != 1 && tipo != 2) return;
  x.writeStartElement(QStringLiteral("Id"));
  x.writeStartElement(tipo == 1 ? QStringLiteral("PrvtId") : QStringLiteral("OrgId"));
  x.writeStartElement(QStringLiteral("Othr"));
  elemento(x, QStringLiteral("Id"), id);
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndElement();
}

// Used for the initiating party, the debtor and the ultimate debtor, all three written from the
// same ordering party.
void bloqueParte(QXmlStreamWriter& x, const QString& nombre, const RNorma34SEPA& o) {
  x.writeStartElement(nombre);
  elemento(x, QStringLiteral("Nm"), TextoXMLSEPA(o.Ordenante.Nombre, 70));
  // The tax id is followed by the suffix in three digits: "B12345678" and "1" give "B12345678001",
  // which is exactly the limit of 12. The kind is taken from the tax id alone.
  const QString id = kind2(o.Ordenante.Nif) + EnteroATexto(TextoAEntero(o.Sufijo), 3);
  bloqueIdentificacion(x, TipoIdentificacionSEPA(o.Ordenante.Nif), TextoXMLSEPA(id, 12));
  x.writeEndElement();
}

// The bank element is written even without a BIC. etiqueta then decides between the text
// NOTPROVIDED and an empty FinInstnId, a choice that comes from the order's PonerEtiquetaBIC.
void bloqueBanco(QXmlStreamWriter& x, const QString& nombre, const QString& bic, bool etiqueta) {
  x.writeStartElement(nombre);
  const QString codigo = kind2(bic);
  if (!codigo.isEmpty()) {
    x.writeStartElement(QStringLiteral("FinInstnId"));
    elemento(x, QStringLiteral("BIC"), TextoXMLSEPA(codigo, 11));
    x.writeEndElement();
  } else if (etiqueta) {
    x.writeStartElement(QStringLiteral("FinInstnId"));
    elemento(x, QStringLiteral("BIC"), QStringLiteral("NOTPROVIDED"));
    x.writeEndElement();
  } else {
    x.writeEmptyElement(QStringLiteral("FinInstnId"));
  }
  x.writeEndElement();
}

void guardar(RNorma34SEPA& orden, const QByteArray& bytes, const QString& noCreado, const QString& noGrabado) {
  // A failure is followed by the line that names the file and the reason.
  QString error;
  switch (GrabarBytesFichero(orden.NombreFichero, bytes, &error)) {
    case TGrabacionFichero::Grabado:
      // A file that was written adds nothing to Errores, which is how the callers recognise
      // success.
      return;
    case TGrabacionFichero::NoCreado:
      orden.Errores.append(noCreado);
      break;
    case TGrabacionFichero::NoGrabado:
      orden.Errores.append(noGrabado);
      break;
  }
  if (!error.isEmpty()) orden.Errores.append(error);
}

}  // namespace

QString CodigoTransferencia(TTransferencia Tipo) {
  // There is no default, so a compiler can warn when a new type has no code. A value outside the
  // enumeration gives an empty code.
  switch (Tipo) {
    case TTransferencia::TtPension: return QStringLiteral("PENS");
    case TTransferencia::TtNomina: return QStringLiteral("SALA");
    case TTransferencia::TtProveedores: return QStringLiteral("SUPP");
  }
  return QString();
}

void InicializarNorma34SEPA(RNorma34SEPA& Orden) {
  // Starts from an empty order, so whatever was there is lost, beneficiaries and file name
  // included. It must therefore come before the rest is filled in.
  Orden = RNorma34SEPA();
  Orden.Version = QStringLiteral("34145");
  Orden.FechaCreacion = FechaHoy();
  Orden.HoraCreacion = MinutosAhora();
  Orden.Sufijo = QStringLiteral("000");
  Orden.IdInformacionPago = QStringLiteral("Detalle");
  Orden.Ordenante.Pais = QStringLiteral("ES");
  // The BIC label is a setting of each application: only the value "*" turns it on. Without an
  // application object the default of the order stands.
  if (TAplicacion* a = ObtenerAplicacion()) {
    QString valor;
    LeerConfiguracionActual(QStringLiteral("CONFIG"), a->Aplicacion + QStringLiteral("_BIC"), valor);
    Orden.PonerEtiquetaBIC = valor == QLatin1String("*");
  }
}

void InicializarBeneficiarioSEPA(RBeneficiariosNorma34SEPA& Beneficiario) {
  Beneficiario = RBeneficiariosNorma34SEPA();
  Beneficiario.Pais = QStringLiteral("ES");
  // Payroll is the starting type, so other orders must set their own: the type decides the code
  // written in both files.
  Beneficiario.TipoTransferencia = TTransferencia::TtNomina;
}

void AnadirBeneficiarioSEPA(RNorma34SEPA& Orden, const RBeneficiariosNorma34SEPA& Beneficiario) {
  // The order keeps a copy, so later changes to Beneficiario do not reach it. The first one added
  // also gives the XML its category.
  Orden.Beneficiarios.push_back(Beneficiario);
}

// Writes records 01, 02, one 03 per beneficiary, 04 and 99. The errors are added to those already
// in the order, and only new ones refuse the file; Bytes then stays empty.
bool ConstruirFicheroNorma34SEPA(RNorma34SEPA& Orden, QByteArray& Bytes) {
  Bytes.clear();
  const qsizetype antes = Orden.Errores.size();
  comprobarOrden(Orden, Orden.Errores);
  if (Orden.Errores.size() > antes) return false;
  QStringList lineas;
  R r;
  r.Orden = &Orden;
  anadirRegistro(registro01(), r, QStringLiteral("Error al generar la cabecera Ordenante"), lineas, Orden.Errores);
  anadirRegistro(registro02(), r, QStringLiteral("Error al generar la cabecera de Tranferencias SEPA"), lineas,
                 Orden.Errores);
  for (const RBeneficiariosNorma34SEPA& b : Orden.Beneficiarios) {
    r.Beneficiario = &b;
    // The totals grow with the same loop that writes the transfers, so they cannot cover a
    // different set.
    r.Total = SumaCentimos(r.Total + b.Importe);
    ++r.Beneficiarios;
    anadirRegistro(registro03(), r, QStringLiteral("Error al generar Beneficiario ") + b.Nombre, lineas,
                   Orden.Errores);
  }
  // The SEPA block counts its own header and totals but not record 01: three beneficiaries give 5.
  r.Registros = r.Beneficiarios + 2;
  anadirRegistro(registro04(), r, QStringLiteral("Error al generar los totales de Tranferencias SEPA"), lineas,
                 Orden.Errores);
  // The general total counts the whole file, itself included: with three beneficiaries there are 6
  // lines so far, so 7.
  r.Registros = static_cast<int>(lineas.size()) + 1;
  anadirRegistro(registro99(), r, QStringLiteral("Error al generar la Total General"), lineas, Orden.Errores);
  if (Orden.Errores.size() > antes) return false;
  Bytes = BytesFicheroAgencia(lineas, TCodigoPagina::Windows1252, false);
  return true;
}

// Besides the common checks this form refuses names with letters it cannot write. The order in
// which elements are written is the order the schema requires, so moving one makes the message
// invalid even if its content is right.
bool ConstruirXMLTransferenciasSEPA(RNorma34SEPA& Orden, QByteArray& Bytes) {
  Bytes.clear();
  const qsizetype antes = Orden.Errores.size();
  comprobarOrden(Orden, Orden.Errores);
  comprobarNombresXML(Orden, Orden.Errores);
  if (Orden.Errores.size() > antes) return false;
  const double total = totalOrden(Orden);
  const QString numero = QString::number(Orden.Beneficiarios.size());
  // The buffer writes straight into Bytes, which must not be touched until the buffer is closed.
  QBuffer buffer(&Bytes);
  buffer.open(QIODevice::WriteOnly);
  QXmlStreamWriter x(&buffer);
  x.setAutoFormatting(true);
  x.setAutoFormattingIndent(2);
  x.writeStartDocument(QStringLiteral("1.0"), true);
  x.writeStartElement(QStringLiteral("Document"));
  // Declared as a plain attribute on the root, so the elements below, written without a prefix,
  // belong to this namespace.
  x.writeAttribute(QStringLiteral("xmlns"), kEspacioNombres);
  x.writeAttribute(QStringLiteral("xmlns:xsi"), kEspacioInstancia);
  x.writeStartElement(QStringLiteral("CstmrCdtTrfInitn"));

  x.writeStartElement(QStringLiteral("GrpHdr"));
  elemento(x, QStringLiteral("MsgId"), TextoXMLSEPA(Orden.IdMensaje, 35));
  elemento(x, QStringLiteral("CreDtTm"), FechaSEPA(Orden.FechaCreacion) + HoraSEPA(Orden.HoraCreacion));
  // All the transfers go in a single PmtInf, so the group header and the payment block carry the
  // same count and sum.
  elemento(x, QStringLiteral("NbOfTxs"), numero);
  elemento(x, QStringLiteral("CtrlSum"), ImporteSEPA(2, total));
  bloqueParte(x, QStringLiteral("InitgPty"), Orden);
  x.writeEndElement();

  x.writeStartElement(QStringLiteral("PmtInf"));
  elemento(x, QStringLiteral("PmtInfId"), TextoXMLSEPA(Orden.IdInformacionPago, 35));
  elemento(x, QStringLiteral("PmtMtd"), QStringLiteral("TRF"));
  elemento(x, QStringLiteral("NbOfTxs"), numero);
  elemento(x, QStringLiteral("CtrlSum"), ImporteSEPA(2, total));
  x.writeStartElement(QStringLiteral("PmtTpInf"));
  x.writeStartElement(QStringLiteral("SvcLvl"));
  elemento(x, QStringLiteral("Cd"), QStringLiteral("SEPA"));
  x.writeEndElement();
  x.writeStartElement(QStringLiteral("CtgyPurp"));
  // The category belongs to the whole block and is taken from the first beneficiary; each transfer
  // states its own code under Purp. front() has an element because comprobarOrden refuses an order
  // without beneficiaries.
  elemento(x, QStringLiteral("Cd"), CodigoTransferencia(Orden.Beneficiarios.front().TipoTransferencia));
  x.writeEndElement();
  x.writeEndElement();
  elemento(x, QStringLiteral("ReqdExctnDt"), FechaSEPA(Orden.FechaEjecucion));
  bloqueParte(x, QStringLiteral("Dbtr"), Orden);
  x.writeStartElement(QStringLiteral("DbtrAcct"));
  x.writeStartElement(QStringLiteral("Id"));
  // 34 is the greatest length of an IBAN.
  elemento(x, QStringLiteral("IBAN"), TextoXMLSEPA(kind2(Orden.IBAN), 34));
  x.writeEndElement();
  x.writeEndElement();
  bloqueBanco(x, QStringLiteral("DbtrAgt"), Orden.BIC, Orden.PonerEtiquetaBIC);
  bloqueParte(x, QStringLiteral("UltmtDbtr"), Orden);
  elemento(x, QStringLiteral("ChrgBr"), QStringLiteral("SLEV"));

  for (const RBeneficiariosNorma34SEPA& b : Orden.Beneficiarios) {
    x.writeStartElement(QStringLiteral("CdtTrfTxInf"));
    x.writeStartElement(QStringLiteral("PmtId"));
    elemento(x, QStringLiteral("EndToEndId"), TextoXMLSEPA(referenciaBeneficiario(b), 35));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("Amt"));
    x.writeStartElement(QStringLiteral("InstdAmt"));
    x.writeAttribute(QStringLiteral("Ccy"), QStringLiteral("EUR"));
    // The amount consists of digits and a point, so it skips the apostrophe handling.
    x.writeCharacters(ImporteSEPA(2, b.Importe));
    x.writeEndElement();
    x.writeEndElement();
    bloqueBanco(x, QStringLiteral("CdtrAgt"), b.BIC, Orden.PonerEtiquetaBIC);
    x.writeStartElement(QStringLiteral("Cdtr"));
    elemento(x, QStringLiteral("Nm"), TextoXMLSEPA(b.Nombre, 70));
    // The limit 0 leaves the id uncut, unlike the ordering party's, which carries a suffix and
    // stops at 12.
    bloqueIdentificacion(x, TipoIdentificacionSEPA(b.NIF), TextoXMLSEPA(kind2(b.NIF), 0));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("CdtrAcct"));
    x.writeStartElement(QStringLiteral("Id"));
    elemento(x, QStringLiteral("IBAN"), TextoXMLSEPA(kind2(b.IBAN), 34));
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("Purp"));
    elemento(x, QStringLiteral("Cd"), CodigoTransferencia(b.TipoTransferencia));
    x.writeEndElement();
    // The block is left out when there is no concept, because the schema asks for at least one
    // character in Ustrd.
    if (!b.Concepto.trimmed().isEmpty()) {
      x.writeStartElement(QStringLiteral("RmtInf"));
      elemento(x, QStringLiteral("Ustrd"), TextoXMLSEPA(b.Concepto, 140));
      x.writeEndElement();
    }
    x.writeEndElement();
  }
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndDocument();
  buffer.close();
  // A failure while writing shows only in the writer's state. The half-built message is cleared so
  // that the caller cannot save it.
  if (x.hasError()) {
    Bytes.clear();
    Orden.Errores.append(QStringLiteral("Error al generar el fichero de la remesa"));
    return false;
  }
  return true;
}

bool GenerarFicheroNorma34SEPA(RNorma34SEPA& Orden) {
  // Must be cleared first: the result at the end is simply whether Errores is empty, and an old
  // message would turn a written file into a failure.
  Orden.Errores.clear();
  if (Orden.NombreFichero.isEmpty()) {
    Orden.Errores.append(QStringLiteral("No se ha indicado en nombre fichero"));
    return false;
  }
  QByteArray bytes;
  // Nothing on disk is touched before the whole file has been built.
  if (!ConstruirFicheroNorma34SEPA(Orden, bytes)) return false;
  guardar(Orden, bytes, QStringLiteral("Error al crear el fichero"), QStringLiteral("Error al grabar el fichero"));
  return Orden.Errores.isEmpty();
}

bool GenerarXMLTransferenciasSEPA(RNorma34SEPA& Orden) {
  Orden.Errores.clear();
  if (Orden.NombreFichero.isEmpty()) {
    Orden.Errores.append(QStringLiteral("No se ha indicado en nombre fichero"));
    return false;
  }
  QByteArray bytes;
  if (!ConstruirXMLTransferenciasSEPA(Orden, bytes)) return false;
  // Both ways of failing to write give the same message here; the detail added by guardar tells
  // them apart.
  const QString error = QStringLiteral("Error al generar el fichero de la remesa");
  guardar(Orden, bytes, error, error);
  return Orden.Errores.isEmpty();
}

QString FechaSEPA(int Fecha) {
  // No date gives an empty text; otherwise 20240305 becomes "2024-03-05".
  if (Fecha <= 0) return QString();
  const TPartesFecha p = DescomponerFecha(Fecha);
  return EnteroATexto(p.Ano, 4) + QLatin1Char('-') + EnteroATexto(p.Mes, 2) + QLatin1Char('-') +
         EnteroATexto(p.Dia, 2);
}

QString HoraSEPA(int Minutos) {
  // Minutos counts from midnight and seconds are written as zero: 570 gives "T09:30:00". It begins
  // with the T so that it can be joined directly to FechaSEPA.
  return QLatin1Char('T') + EnteroATexto(Minutos / 60, 2) + QLatin1Char(':') + EnteroATexto(Minutos % 60, 2) +
         QStringLiteral(":00");
}

QString ImporteSEPA(int Decimales, double Importe) {
  const double escala = std::pow(10.0, Decimales);
  // Whole units avoid printing a binary fraction. Rounding to the nearest matters: 0.29 * 100
  // falls just below 29 and a plain cast would lose a cent.
  const qint64 unidades = std::llround(Redondear(Decimales, std::fabs(Importe)) * escala);
  const qint64 divisor = static_cast<qint64>(escala);
  QString texto = QString::number(unidades / divisor);
  // The remainder keeps its leading zeros: 0.05 is 5 units and gives "0.05". Without decimals no
  // point is written.
  if (Decimales > 0) texto += QLatin1Char('.') + EnteroATexto(unidades % divisor, Decimales);
  // The sign depends on the rounded figure as well, so -0.004 is "0.00" and not "-0.00".
  if (Importe < 0 && unidades != 0) texto.prepend(QLatin1Char('-'));
  return texto;
}

QString TextoXMLSEPA(const QString& Texto, int Limite) {
  QString resultado;
  for (QChar qc : Texto) {
    for (QChar l : enLetrasSEPA(qc)) {
      // The limit counts characters before XML escaping, so "&" takes one place. It is tested for
      // each letter put out: "Æ" with a limit of 1 gives "A". Zero or less means no limit.
      if (Limite > 0 && resultado.size() >= Limite) return resultado;
      const char16_t c = l.unicode();
      // The five signs are let through because the writer or escribirTexto escapes them. Any other
      // character outside the set is dropped without notice; names are checked beforehand by
      // comprobarNombresXML.
      if (enConjuntoSEPA(c) || c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'')
        resultado.append(l);
    }
  }
  return resultado;
}

QString TextoFicheroSEPA(const QString& Texto, int Ancho) {
  QString resultado;
  for (QChar qc : Texto) {
    for (QChar l : enLetrasSEPA(qc))
      if (enConjuntoSEPA(l.unicode())) resultado.append(l);
  }
  // Fitted after the filtering, so dropped characters do not shorten the field: "O'Neil" becomes
  // "ONeil" and is filled up to Ancho.
  return AjustarLongitud(resultado, Ancho);
}

// Decides by the first character alone: 1 for a person ("12345678Z"), 2 for an organisation
// ("B12345678"). An empty id, or one that starts with a letter in neither list such as I, O or T,
// gives 0, and bloqueIdentificacion then writes nothing.
int TipoIdentificacionSEPA(const QString& Nif) {
  const QString id = kind2(Nif);
  if (id.isEmpty()) return 0;
  const QChar c = id[0];
  if (c.isDigit() || QStringLiteral("KLMXYZ").contains(c)) return 1;
  if (QStringLiteral("ABCDEFGHNPQRSUVW").contains(c)) return 2;
  return 0;
}
