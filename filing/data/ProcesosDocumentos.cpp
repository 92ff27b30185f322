/*
 * Gathers one company's data for the annual accounts' certification and notes, and turns it into
 * texts and Word documents. LeerDatosDocumentoCuentas reads the tables and the current parameters
 * into one TDatosDocumentoCuentas, and the text builders work from that struct without going back
 * to the tables. From there the data takes two paths: CamposDocumento makes code and text pairs
 * that replace the fields of a Word template, while TextosCertificacion and TextosMemoria compose
 * whole paragraphs. GenerarDocumentoCuentas runs the Word path from start to end: it copies the
 * template, fills the copy, saves it, and deletes it again if a step fails.
 */
#include "filing/data/ProcesosDocumentos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/FicheroAgencia.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"

namespace {

QString Importe(double v) { return ImporteATexto(true, v); }
// A zero amount gives an empty text, so its field in the document ends up blank; Importe alone is
// used where a zero has to go through the amount format too.
QString ImporteOBlanco(double v) { return v == 0 ? QString() : Importe(v); }
QString Entero(qint64 v) { return QString::number(v); }
// Only a lone asterisk counts as set, with or without spaces around it; an empty field or any
// other letter is read as not set.
bool Marca(const QString& v) { return v.trimmed() == QLatin1String("*"); }

}  // namespace

// Joins four sources: records of table 12, the current parameters, the period's row of table 414
// and the partners in table 33. A source that has no record is skipped without an error, so its
// members keep the values the struct starts with, and callers must be ready for empty texts.
TDatosDocumentoCuentas LeerDatosDocumentoCuentas(const QString& Periodo) {
  TDatosDocumentoCuentas d;
  // The field reads name only the table and the field, so they depend on the record located last.
  // All the fields of record 1 have to be read before the search for record 13 below.
  if (LocalizarRegistro(12, 1)) {
    d.NombreEmpresa = LeerTextoCampo(12, "NOMEMP");
    d.Via = LeerTextoCampo(12, "VIAEMP");
    d.Domicilio = LeerTextoCampo(12, "DOMEMP");
    d.Numero = LeerTextoCampo(12, "NUMEMP");
    d.Escalera = LeerTextoCampo(12, "ESCEMP");
    d.Piso = LeerTextoCampo(12, "PISEMP");
    d.Puerta = LeerTextoCampo(12, "PUEEMP");
    LeerCampoMemo(12, QStringLiteral("OBJSOC"), d.Objeto);
  }
  // This form fills the FORADM field of the Word documents. The one taken from the parameters
  // below, FormaAdministracionEmpresa, is kept apart because TextosCertificacion uses that one. A
  // text that is not a number becomes 0, which has no wording.
  if (LocalizarRegistro(12, 13)) d.FormaAdministracion = LeerTextoCampo(12, "DIG").toInt();
  const TParametrosActual& p = ParametrosActual();
  d.TipoEmpresa = p.TipoEmpresa;
  d.FechaConstitucion = p.FechaConstitucion;
  d.Poblacion = p.Poblacion;
  d.Provincia = p.Provincia;
  d.CIF = p.CIF;
  d.NombreActividad = p.NombreActividad;
  d.NombreRegistro = p.NombreRegistro;
  d.Tomo = p.Tomo;
  d.Folio = p.Folio;
  d.Hoja = p.Hoja;
  d.Nombre = p.Nombre;
  d.Direccion = p.Direccion;
  d.FormaAdministracionEmpresa = p.FormaAdministracion;
  {
    const TConsultaAbierta c(AbrirConsulta(
        414, QStringLiteral("EJE"),
        QStringLiteral("PAG,TIPPRE,FECJUN,FECEMI,FECFOR,SIT1,SIT2,SIT3,SIT4,SIT5,APL1,APL2,APL3,APL4,APL5,APL6,APL7,"
                       "APL8,NOMI,PAR"),
        0, TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo.trimmed())}));
    // Only the first row of the period is used. Without a row the dates, the amounts and the page
    // count are left as they were.
    if (c && !c->IsEmpty() && c->RecordCount() > 0) {
      c->First();
      const auto entero = [&](const char* n) { return static_cast<int>(c->FieldByName(QLatin1String(n))->AsInteger()); };
      const auto real = [&](const QString& n) { return c->FieldByName(n)->AsFloat(); };
      d.Paginas = entero("PAG");
      d.Presentacion = entero("TIPPRE");
      d.FechaJunta = entero("FECJUN");
      d.FechaEmision = entero("FECEMI");
      d.FechaFormulacion = entero("FECFOR");
      // The table numbers its columns from 1 and the arrays count from 0: SIT1 goes to
      // Situacion[0], the result of the year, and APL8 to Aplicacion[7], the total of the
      // distribution. CamposDocumento relies on these positions.
      for (int i = 0; i < 5; ++i) d.Situacion[static_cast<std::size_t>(i)] = real(QStringLiteral("SIT%1").arg(i + 1));
      for (int i = 0; i < 8; ++i) d.Aplicacion[static_cast<std::size_t>(i)] = real(QStringLiteral("APL%1").arg(i + 1));
      d.Nominal = real(QStringLiteral("NOMI"));
      d.Participaciones = entero("PAR");
    }
  }
  // The order in which these rows arrive is the order in which FirmantesDocumento lists the
  // signatories.
  const TConsultaAbierta s(AbrirConsulta(33, QStringLiteral("COD,NUM"), QStringLiteral("NIF,NOMCOM,ADM,PRESI,SECRE"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("COD"), 1)}));
  if (s && !s->IsEmpty())
    for (s->First(); !s->Eof(); s->Next()) {
      const auto t = [&](const char* n) { return s->FieldByName(QLatin1String(n))->AsString(); };
      // The values are matched to the members by position: NIF, name, then the administrator,
      // chair and secretary marks. The three marks are of the same type, so a swap would compile
      // and put people in the wrong role.
      d.Socios.append({t("NIF").trimmed(), t("NOMCOM").trimmed(), Marca(t("ADM")), Marca(t("PRESI")), Marca(t("SECRE"))});
    }
  return d;
}

// Code 4 has no wording here and gives an empty text, as does any code outside the list.
QString FormaJuridicaDocumento(int TipoEmpresa) {
  switch (TipoEmpresa) {
    case 1: return QStringLiteral("Sociedad Limitada");
    case 2: return QStringLiteral("Sociedad Anónima");
    case 3: return QStringLiteral("Sociedad Cooperativa");
    case 5: return QStringLiteral("Comunidad de Bienes");
    case 6: return QStringLiteral("Unión Temporal de Empresas");
    case 7: return QStringLiteral("Sin fines de lucro");
    case 8: return QStringLiteral("Comunidad de propietarios");
    default: return QString();
  }
}

// Code 4 names the chair of the board here, while TextosCertificacion words the same code as
// members of the board, since its phrase follows the names of all the administrators.
QString FormaAdministracionDocumento(int Forma) {
  switch (Forma) {
    case 1: return QStringLiteral("administrador único");
    case 2: return QStringLiteral("administradores solidarios");
    case 3: return QStringLiteral("administradores mancomunados");
    case 4: return QStringLiteral("presidente del Consejo de Administración");
    default: return QString();
  }
}

// Gives the texts for the PAR1 and PAR2 fields. Only mode 3 uses both: its sentence is cut after
// "el código" and goes on in the second part with "alfanumérico", with no space stored at either
// side of the cut. Paginas matters only in mode 1, and an unknown mode leaves both parts empty.
QPair<QString, QString> ParrafosPresentacionDocumento(int Presentacion, int Paginas) {
  switch (Presentacion) {
    case 1:
      return {QStringLiteral("Que las cuentas anuales aprobadas se acompañan en las hojas anexas a esta certificacion y "
                             "numeradas de la página 1 hasta la página ") +
                  Entero(Paginas) + QLatin1Char('.'),
              QString()};
    case 2:
      return {QStringLiteral("Las Cuentas Anuales aprobadas son las que se adjuntan en soporte digital, que han generado "
                             "el código alfanumérico que se consigna en el certificado de la huella digital firmado, que "
                             "como anexo se acompaña al presente, formando parte de él."),
              QString()};
    case 3:
      return {QStringLiteral("Las Cuentas Anuales aprobadas son las que se presentan telemáticamente al Registro, conforme "
                             "a lo dispuesto en el anexo II.2. de la Orden JUS/206/2009, de 28 de enero, que han "
                             "generado el código"),
              QStringLiteral("alfanumérico que se consigna en el certificado de la huella digital firmado, que como "
                             "anexo se acompaña al presente, formando parte de él.")};
    default:
      return {};
  }
}

// Each part is followed by a space, so the result ends in one. Street type, staircase, floor and
// door are left out when empty, while street and number are added in any case. With "CL", "Mayor",
// "5", no staircase, floor "2" and no door the result is "CL Mayor 5 2 ".
QString DireccionDocumento(const TDatosDocumentoCuentas& D) {
  QString r;
  if (!D.Via.isEmpty()) r += D.Via + QLatin1Char(' ');
  r += D.Domicilio + QLatin1Char(' ');
  r += D.Numero + QLatin1Char(' ');
  for (const QString* parte : {&D.Escalera, &D.Piso, &D.Puerta})
    if (!parte->isEmpty()) r += *parte + QLatin1Char(' ');
  return r;
}

// Builds two parallel lists, names and NIFs, in the same order, so that the first NIF belongs to
// the first name. Without administrators both stay empty.
TFirmantesDocumento FirmantesDocumento(const QList<TSocioDocumento>& Socios) {
  TFirmantesDocumento f;
  // The administrators are counted beforehand because the joining word depends on knowing which is
  // the last one. The size of the list would not do, since it also holds partners who are not
  // administrators.
  int total = 0;
  for (const TSocioDocumento& s : Socios) total += s.Administrador ? 1 : 0;
  int k = 0;
  for (const TSocioDocumento& s : Socios) {
    if (s.Administrador) {
      ++k;
      if (k == 1) {
        f.Nombres = s.Nombre;
        f.Nifs = s.Nif;
      } else {
        // The last name is joined with " y " and those before it with a comma. Three
        // administrators give "A, B y C"; with two, the second is already the last and the result
        // is "A y B".
        const QString union_ = k == total ? QStringLiteral(" y ") : QStringLiteral(", ");
        f.Nombres += union_ + s.Nombre;
        f.Nifs += union_ + s.Nif;
      }
    }
    // Chair and secretary are taken from any partner, administrator or not. If several carry the
    // mark, the last one in the list stays.
    if (s.Presidente) f.Presidente = s.Nombre;
    if (s.Secretario) f.Secretario = s.Nombre;
  }
  return f;
}

// Pairs each field code of the templates with its text. The codes must match those written in the
// Word templates, so renaming one here means changing the templates as well. The distribution
// amounts are formatted even at zero, whereas the result and most tax figures are blanked. A Fecha
// of 0 leaves FECHA empty.
QList<QPair<QString, QString>> CamposDocumento(const TDatosDocumentoCuentas& D, int Ano, int Fecha) {
  const auto& sit = D.Situacion;
  const auto& apl = D.Aplicacion;
  // RESUL shows the result without its sign and PYG keeps it: a loss of -1500.25 gives 1500.25 in
  // RESUL and -1500.25 in PYG.
  const double resultado = sit[0] < 0 ? RedondearImporte(-sit[0]) : sit[0];
  const TFirmantesDocumento f = FirmantesDocumento(D.Socios);
  const QPair<QString, QString> parrafos = ParrafosPresentacionDocumento(D.Presentacion, D.Paginas);
  return {{QStringLiteral("EJER"), Entero(Ano)},
          {QStringLiteral("NOMEMP"), D.NombreEmpresa},
          {QStringLiteral("ARESLEG"), Importe(apl[0])},
          {QStringLiteral("FONDOCOM"), Importe(apl[1])},
          {QStringLiteral("ARESESP"), Importe(apl[2])},
          {QStringLiteral("ARESVOL"), Importe(apl[3])},
          {QStringLiteral("ADIV"), Importe(apl[4])},
          {QStringLiteral("AREM"), Importe(apl[5])},
          {QStringLiteral("ACOM"), Importe(apl[6])},
          {QStringLiteral("TOTDIS"), Importe(apl[7])},
          {QStringLiteral("TIPSOC"), FormaJuridicaDocumento(D.TipoEmpresa)},
          {QStringLiteral("FECCON"), FechaATexto(D.FechaConstitucion)},
          {QStringLiteral("DIR"), DireccionDocumento(D)},
          {QStringLiteral("POB"), D.Poblacion},
          {QStringLiteral("PRO"), D.Provincia},
          {QStringLiteral("NIF"), D.CIF},
          {QStringLiteral("NOMACT"), D.NombreActividad},
          {QStringLiteral("ADMIN"), f.Nombres},
          {QStringLiteral("NIFADMIN"), f.Nifs},
          {QStringLiteral("REGIS"), D.NombreRegistro},
          {QStringLiteral("TOMO"), Entero(D.Tomo)},
          {QStringLiteral("FOLIO"), Entero(D.Folio)},
          {QStringLiteral("HOJA"), D.Hoja},
          {QStringLiteral("OBJETO"), D.Objeto},
          {QStringLiteral("NUMACC"), Entero(D.Participaciones)},
          {QStringLiteral("VALNOM"), Importe(D.Nominal)},
          {QStringLiteral("FECHA"), Fecha ? FechaEnLetra(Fecha) : QString()},
          {QStringLiteral("FORADM"), FormaAdministracionDocumento(D.FormaAdministracion)},
          {QStringLiteral("FECJUN"), FechaATexto(D.FechaJunta)},
          {QStringLiteral("FECEMI"), FechaATexto(D.FechaEmision)},
          {QStringLiteral("FECFOR"), FechaATexto(D.FechaFormulacion)},
          {QStringLiteral("PRESI"), f.Presidente},
          {QStringLiteral("SECRE"), f.Secretario},
          {QStringLiteral("NUMHOJ"), Entero(D.Paginas)},
          {QStringLiteral("PAR1"), parrafos.first},
          {QStringLiteral("PAR2"), parrafos.second},
          {QStringLiteral("RESUL"), ImporteOBlanco(resultado)},
          {QStringLiteral("PYG"), ImporteOBlanco(sit[0])},
          {QStringLiteral("IMPSOC"), ImporteOBlanco(sit[1])},
          {QStringLiteral("AJUSTE"), ImporteOBlanco(sit[2])},
          {QStringLiteral("CAS547"), ImporteOBlanco(sit[3])},
          {QStringLiteral("CAS552"), Importe(sit[4])}};
}

// Today's date stands in when no issue date is stored. This affects the FECHA field alone, because
// FECEMI is built from the stored date.
int FechaCamposDocumento(const TDatosDocumentoCuentas& D) { return D.FechaEmision ? D.FechaEmision : FechaHoy(); }

// Fills the fields of a document the caller has already opened in Word, and leaves saving and
// closing to the caller. The date is the caller's choice too; FechaCamposDocumento gives the usual
// one.
void CamposDocumentoCuentas(const TWord& Word, const QString& Periodo, int Ano, int Fecha) {
  for (const auto& [campo, texto] : CamposDocumento(LeerDatosDocumentoCuentas(Periodo), Ano, Fecha))
    ReemplazarCampoWord(Word, campo, texto);
}

// ---- The standard texts of the certification and the notes ----

bool FaltanFechasCertificacion(const TDatosDocumentoCuentas& D) {
  // One missing date is enough to answer true. The three dates are printed in EtiTexto1, EtiTexto6
  // and EtiTexto5 respectively, and TextosCertificacion does not make this check itself.
  return D.FechaJunta == 0 || D.FechaEmision == 0 || D.FechaFormulacion == 0;
}

// Returns the paragraphs keyed by the label that shows them. Presentacion and Paginas come from
// the arguments, not from the values stored in D, so the caller can pass choices that have not
// been saved yet.
QMap<QString, QString> TextosCertificacion(const TDatosDocumentoCuentas& D, int Ano, int Presentacion, int Paginas,
                                           int FechaFin) {
  const TFirmantesDocumento f = FirmantesDocumento(D.Socios);
  QString nombres = f.Nombres;
  // The phrase is appended to a copy of the joined names, and an unknown form leaves the names
  // alone.
  switch (D.FormaAdministracionEmpresa) {
    case 1: nombres += QStringLiteral(" en su calidad de administrador único"); break;
    case 2: nombres += QStringLiteral(" en su calidad de administradores solidarios"); break;
    case 3: nombres += QStringLiteral(" en su calidad de administradores mancomunados"); break;
    case 4: nombres += QStringLiteral(" en su calidad de miembros del Consejo de Administración"); break;
    default: break;
  }
  QMap<QString, QString> t;
  // The address is the ready-made one from the parameters, not the one DireccionDocumento puts
  // together for the Word field.
  t[QStringLiteral("EtiPresentacion")] = nombres + QStringLiteral(" de la sociedad ") + D.Nombre +
                                         QStringLiteral(", con domicilio en ") + D.Direccion + QStringLiteral(", ") +
                                         D.Poblacion + QStringLiteral(", ") + D.Provincia + QStringLiteral(" y C.I.F. ") +
                                         D.CIF;
  t[QStringLiteral("EtiTexto1")] = QStringLiteral("1º - Que en fecha ") + FechaATexto(D.FechaJunta) +
                                   QStringLiteral(" y en ") + D.Poblacion +
                                   QStringLiteral(" se reunió su Junta General con el CARÁCTER DE UNIVERSAL.");
  t[QStringLiteral("EtiTexto2")] =
      QStringLiteral("2º - Que en el acta figura el nombre y la firma de los asistentes, quienes al finalizar la "
                     "reunión aprobaron el acta, la cual fue firmada por el Presidente ") +
      f.Presidente + QStringLiteral(" y el Secretario de la Junta ") + f.Secretario + QLatin1Char('.');
  // The period's own last day: a year that does not end in December is
  // not certified as closed on 31/12.
  t[QStringLiteral("EtiTexto3")] = QStringLiteral("a) APROBAR LAS CUENTAS ANUALES correspondientes al ejercicio ") +
                                   Entero(Ano) + QStringLiteral(" cerrado el ") +
                                   (FechaFin ? FechaATexto(FechaFin) : QStringLiteral("31/12/") + Entero(Ano));
  // With any other mode this text stays empty, but its key is still set below, so the label is
  // cleared.
  QString texto4;
  // These are the wordings of ParrafosPresentacionDocumento with "1) " in front and with mode 3 in
  // one piece. A change to the legal text has to be made in both places.
  if (Presentacion == 1)
    texto4 = QStringLiteral("1) Que las cuentas anuales aprobadas se acompañan en las hojas anexas a esta certificacion "
                            "y numeradas de la página 1 hasta la página ") +
             Entero(Paginas) + QLatin1Char('.');
  else if (Presentacion == 2)
    texto4 = QStringLiteral("1) Las Cuentas Anuales aprobadas son las que se adjuntan en soporte digital, que han "
                            "generado el código alfanumérico que se consigna en el certificado de la huella digital "
                            "firmado, que como anexo se acompaña al presente, formando parte de él.");
  else if (Presentacion == 3)
    texto4 = QStringLiteral("1) Las Cuentas Anuales aprobadas son las que se presentan telemáticamente al Registro, "
                            "conforme a lo dispuesto en el anexo II.2. de la Orden JUS/206/2009, de 28 de enero, que "
                            "han generado el código alfanumérico que se consigna en el certificado de la huella "
                            "digital firmado, que como anexo se acompaña al presente, formando parte de él.");
  t[QStringLiteral("EtiTexto4")] = texto4;
  t[QStringLiteral("EtiTexto5")] = QStringLiteral("3) Que las cuentas anuales han sido formuladas el día ") +
                                   FechaATexto(D.FechaFormulacion) +
                                   QStringLiteral(", habiendo sido firmadas por todos los miembros del órgano de "
                                                  "administración vigentes en dicha fecha.");
  t[QStringLiteral("EtiTexto6")] = QStringLiteral("Y para que así conste, expido la presente certificación en ") +
                                   D.Poblacion + QStringLiteral(" ,a ") + FechaATexto(D.FechaEmision) +
                                   QLatin1Char('.');
  // The key EtiTexto7 exists only when there is a loss; with a profit or a zero result a reader of
  // the map must expect it to be absent. The loss is printed as a positive amount, -1500.25 as
  // 1500.25, because the sentence already says it is a loss.
  if (D.Situacion[0] < 0)
    t[QStringLiteral("EtiTexto7")] = QStringLiteral("Debido a las pérdidas obtenidas durante el ejercicio ") +
                                     Entero(Ano) + QStringLiteral(", con un importe de ") +
                                     Importe(RedondearImporte(-D.Situacion[0])) +
                                     QStringLiteral("€ en la cuenta de Pérdidas y Ganancias, se acuerda que el "
                                                    "resultado negativo se aplicará para compensarse con futuros "
                                                    "beneficios.");
  return t;
}

// Control characters, line breaks and tabs among them, are dropped so that the memo field fits
// inside one sentence. Trailing spaces are cut afterwards, so a space hidden behind a final line
// break goes too: "Venta de pan " followed by a break becomes "Venta de pan". Accented letters and
// leading spaces are kept.
QString ObjetoSocialMemoria(const QString& Objeto) {
  QString r;
  for (const QChar c : Objeto)
    if (c.unicode() >= 0x20 && c.unicode() != 0x7F) r += c;
  while (r.endsWith(QLatin1Char(' '))) r.chop(1);
  return r;
}

// DosPuntos changes nothing but the colon before the company's purpose. The comparability
// paragraph is a fixed text that does not depend on the data.
TTextosMemoria TextosMemoria(const TDatosDocumentoCuentas& D, int Ano, bool DosPuntos) {
  TTextosMemoria t;
  t.Presentacion = QStringLiteral("MEMORIA ANUAL DE LA SOCIEDAD ") + D.Nombre +
                   QStringLiteral(", CORRESPONDIENTE AL EJERCICIO ") + Entero(Ano);
  t.Identificacion = QStringLiteral("La sociedad ") + D.Nombre + QStringLiteral(", con N.I.F. ") + D.CIF +
                     QStringLiteral(" es una sociedad bajo fórmula juridica de ") +
                     FormaJuridicaDocumento(D.TipoEmpresa) + QStringLiteral(", que fue constituida el ") +
                     FechaATexto(D.FechaConstitucion) + QStringLiteral(" y está inscrita en el Registro Mercantil de ") +
                     D.NombreRegistro + QStringLiteral(" en tomo ") + Entero(D.Tomo) + QStringLiteral(", folio ") +
                     Entero(D.Folio) + QStringLiteral(" y hoja número ") + D.Hoja +
                     QStringLiteral(". Tiene su domicilio social y fiscal en ") + D.Direccion +
                     QStringLiteral(" y desarrolla sus actividades en ") + D.Poblacion + QStringLiteral(", ") +
                     D.Provincia + QLatin1Char('.');
  // The purpose is cleaned before the full stop is added, so no space or line break is left in
  // front of it.
  t.Actividad = QStringLiteral("Dicha sociedad tiene como actividad principal ") + D.NombreActividad +
                (DosPuntos ? QStringLiteral(" y tiene como objeto social: ") : QStringLiteral(" y tiene como objeto social ")) +
                ObjetoSocialMemoria(D.Objeto) + QLatin1Char('.');
  t.FondosPropios = QStringLiteral("El capital social de la sociedad está formado por ") + Entero(D.Participaciones) +
                    QStringLiteral(" acciones todas ordinarias representadas por medio de anotaciones en cuenta con "
                                   "un valor nominal de ") +
                    Importe(D.Nominal) +
                    QStringLiteral(" euros. Todas las acciones emitidas y suscritas están totalmente desembolsadas y "
                                   "con los mismos derechos políticos y económicos, sin que ninguna presente ni tenga "
                                   "restricciones.");
  t.Comparabilidad = QStringLiteral(
      "Las cuentas correspondientes al presente ejercicio no presentan ningún problema de comparabilidad con las del "
      "ejercicio anterior. La estructura de las cuentas no ha sufrido ninguna variación de un año a otro y no existe "
      "ninguna otra causa que impida la comparación de las cuentas anuales del ejercicio con las del precedente.");
  return t;
}

// ---- The personalised documents ----

QString CarpetaPlantillasUsuario() {
  // User templates live under the data drive, while the standard ones are looked for under the
  // program drive. Without an application object the folder is empty.
  const TAplicacion* a = ObtenerAplicacion();
  return a ? RutaPlataforma(a->DiscoDatos + a->RutaRaiz + QStringLiteral("\\DUVURO\\DATOS")) : QString();
}

// A user template's name takes precedence, and then kind, year, format and result play no part.
// Otherwise those four choose the standard file. A path can be returned for a file that does not
// exist; GenerarDocumentoCuentas tests for it and answers SinPlantilla.
QString PlantillaDocumentoCuentas(bool Memoria, int AnoEjercicio, bool Pyme, double Resultado, const QString& Usuario) {
  if (!Usuario.trimmed().isEmpty()) {
    const QString nombre = Usuario.trimmed() + QStringLiteral(".DOC");
    // The name is checked before it is joined to the folder, so that it can only point to a file
    // directly in it. A refused name gives an empty path, which GenerarDocumentoCuentas also
    // reports as SinPlantilla.
    if (!EsNombreFicheroPlano(nombre)) return QString();
    const QString carpeta = CarpetaPlantillasUsuario();
    const QString hallado = BuscarSinMayusculas(carpeta, nombre);
    return hallado.isEmpty() ? QDir(carpeta).filePath(nombre) : hallado;
  }
  const TAplicacion* a = ObtenerAplicacion();
  const QString raiz = a ? RutaPlataforma(a->DiscoPrograma + a->RutaRaiz) : QString();
  // Each folder serves from its year until the next one begins: 2009 and earlier use "2009", 2010
  // to 2012 use "2010", and 2013 onwards uses "2013".
  const QString banda = AnoEjercicio < 2010 ? QStringLiteral("2009") : AnoEjercicio < 2013 ? QStringLiteral("2010")
                                                                                            : QStringLiteral("2013");
  QString fichero;
  // The notes depend on the format alone. The certification adds two letters, first P or A for the
  // format, then P for a loss or B otherwise, a zero result included. An abridged 2011
  // certification with a result of 0 is therefore 2010/Abreviado/CERTIFAB.DOC.
  if (Memoria) fichero = Pyme ? QStringLiteral("MEMORIAP.DOC") : QStringLiteral("MEMORIAA.DOC");
  else
    fichero = QStringLiteral("CERTIF") + (Pyme ? QLatin1Char('P') : QLatin1Char('A')) +
              (Resultado < 0 ? QLatin1Char('P') : QLatin1Char('B')) + QStringLiteral(".DOC");
  const QString relativa = QStringLiteral("ZIDUDU/CUENTAS/") + banda + QLatin1Char('/') +
                           (Pyme ? QStringLiteral("Pyme/") : QStringLiteral("Abreviado/")) + fichero;
  const QString hallado = BuscarSinMayusculas(raiz, relativa);
  return hallado.isEmpty() ? QDir(raiz).filePath(relativa) : hallado;
}

// Returns an empty text when record 14 is not found; passed on as Usuario, that selects the
// standard template.
QString PlantillaMemoriaUsuario() {
  return LocalizarRegistro(12, 14) ? LeerTextoCampo(12, "SOPIV4") : QString();
}

// Works on a copy, so the template itself is not modified. Generado is returned only after every
// field was replaced and the document saved.
TGeneracionDocumento GenerarDocumentoCuentas(bool Memoria, const QString& Plantilla, const QString& Destino, const QString& Periodo,
                                             int Ano, const std::function<void(const QString&)>& Paso) {
  // The progress callback is optional, and calling an empty std::function would throw. The
  // literals hold accents, hence the conversion from UTF-8.
  const auto paso = [&](const char* Texto) {
    if (Paso) Paso(QString::fromUtf8(Texto));
  };
  paso("Recogiendo fichero de plantilla");
  // The template and the destination name are both checked before anything is deleted, so a
  // document generated earlier survives a missing template or an invalid name.
  if (Plantilla.isEmpty() || !QFileInfo(Plantilla).isFile()) return TGeneracionDocumento::SinPlantilla;
  const QFileInfo destino(Destino);
  if (destino.fileName().isEmpty() || !EsNombreFicheroPlano(destino.fileName())) return TGeneracionDocumento::Error;
  QDir().mkpath(destino.absolutePath());
  // QFile::copy does not overwrite, so an older document has to go first. If it cannot be removed,
  // the copy below fails and the run ends in Error.
  QFile::remove(destino.absoluteFilePath());
  // Used for failures after this point, so that no half-filled document is left behind looking
  // like a finished one.
  const auto fallo = [&] {
    QFile::remove(destino.absoluteFilePath());
    return TGeneracionDocumento::Error;
  };
  if (!QFile::copy(Plantilla, destino.absoluteFilePath())) return fallo();
  // The copy takes over the template's permissions, so a read-only template would give a document
  // that cannot be saved. Write permission for the owner is added to those it already has.
  QFile::setPermissions(destino.absoluteFilePath(),
                        QFile::permissions(destino.absoluteFilePath()) | QFileDevice::WriteOwner);
  paso("Abriendo Documento Word");
  TWord word = AbrirWord();
  // The Word functions return true on failure, here as well as in the replacement and the saving
  // below.
  if (AbrirDocumentoWord(word, destino.absoluteFilePath())) return fallo();
  paso("Generando campos del Documento");
  const TDatosDocumentoCuentas datos = LeerDatosDocumentoCuentas(Periodo);
  bool error = false;
  // The replacement stands before "|| error" so that it runs for each field; the other way round,
  // the first failure would skip the remaining ones. The failure is remembered and acted on after
  // the loop.
  for (const auto& [campo, texto] : CamposDocumento(datos, Ano, FechaCamposDocumento(datos)))
    error = ReemplazarCampoWord(word, campo, texto) || error;
  paso(Memoria ? "Grabando documento de memoria" : "Grabando Documento de Certificación");
  // When a field has failed the save is not attempted, because the document is about to be
  // deleted.
  if (error || GrabarDocumentoWord(word)) {
    // Word has to let go of the file before fallo removes it, since Windows does not delete a file
    // that is held open.
    CerrarWord(word);
    return fallo();
  }
  CerrarWord(word);
  return TGeneracionDocumento::Generado;
}
