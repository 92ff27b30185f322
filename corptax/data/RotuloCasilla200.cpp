/*
 * Picks a box's caption by trying four sources in order: the title in its definition, the
 * numbered-box pattern, the page-total pattern and a table keyed by the bare field name. The first
 * that applies wins, so the order matters. The patterns and the table are static, built when first
 * reached and reused by later calls.
 */
#include "corptax/data/RotuloCasilla200.h"

#include <QHash>
#include <QRegularExpression>

#include "corptax/data/Diseno200.h"

QString RotuloCasilla200(const TDefinicionCasilla200& d) {
  if (!d.Titulo.isEmpty()) return d.Titulo;
  const QString& n = d.Nombre;
  // One letter, exactly four digits and at most one capital letter. A name like "T14_5" does not
  // fit and goes on to the page-total pattern.
  static const QRegularExpression numero(QStringLiteral("^([BCPT])(\\d{4})([A-Z]?)$"));
  if (const QRegularExpressionMatch m = numero.match(n); m.hasMatch()) {
    int casilla = m.captured(2).toInt();
    // "B2123" on page 10 becomes 123 and shows "Casilla 00123"; on another page, or with the
    // letter C, the number stays 2123.
    if (m.captured(1) == QLatin1String("B") && casilla >= 2000 && (d.Pagina == 10 || d.Pagina == 11)) casilla -= 2000;
    QString t = (m.captured(1) == QLatin1String("T") ? QStringLiteral("Total ") : QStringLiteral("Casilla ")) +
                QStringLiteral("%1").arg(casilla, 5, 10, QLatin1Char('0'));
    // The trailing letter is kept apart from the number: "C0552A" gives "Casilla 00552 A".
    if (!m.captured(3).isEmpty()) t += QLatin1Char(' ') + m.captured(3);
    return t;
  }
  // The name holds the page first and the total second, the reverse of the caption, so the
  // captures are passed swapped: "T14_5" gives "Total 5 de la página 14".
  static const QRegularExpression total(QStringLiteral("^T(\\d+)_(\\d+)$"));
  if (const QRegularExpressionMatch m = total.match(n); m.hasMatch())
    return QStringLiteral("Total %1 de la página %2").arg(m.captured(2), m.captured(1));
  // The field's kind: the name up to its row suffix, without its number.
  QString base = n.section(QLatin1Char('_'), 0, 0);
  while (!base.isEmpty() && base.back().isDigit()) base.chop(1);
  // Keys are matched exactly, including case, after the name has been cut: "Nombre3_2" loses "_2"
  // and then the 3, leaving "Nombre". A key that contains an underscore or ends in a digit could
  // therefore never be found.
  static const QHash<QString, QString> textos = {
      {QStringLiteral("Nombre"), QStringLiteral("Apellidos y nombre o razón social")},
      {QStringLiteral("NombreA"), QStringLiteral("Apellidos y nombre o razón social")},
      {QStringLiteral("NombrePoder"), QStringLiteral("Representante")},
      {QStringLiteral("NIF"), QStringLiteral("N.I.F.")},
      {QStringLiteral("NIFA"), QStringLiteral("N.I.F.")},
      {QStringLiteral("NIFP"), QStringLiteral("N.I.F. del representante")},
      {QStringLiteral("Poder"), QStringLiteral("Fecha del poder")},
      {QStringLiteral("Notaria"), QStringLiteral("Notaría")},
      {QStringLiteral("Telefono"), QStringLiteral("Teléfono")},
      {QStringLiteral("NAE"), QStringLiteral("Código CNAE")},
      {QStringLiteral("Desde"), QStringLiteral("Periodo impositivo desde")},
      {QStringLiteral("Hasta"), QStringLiteral("Periodo impositivo hasta")},
      {QStringLiteral("EtiEjercicio"), QStringLiteral("Ejercicio")},
      {QStringLiteral("EtiDomiciliacion"), QStringLiteral("Domiciliación")},
      {QStringLiteral("Delegacion"), QStringLiteral("Delegación")},
      {QStringLiteral("Administracion"), QStringLiteral("Administración")},
      {QStringLiteral("AdmCod"), QStringLiteral("Código de administración")},
      {QStringLiteral("Banco"), QStringLiteral("Cuenta (IBAN)")},
      {QStringLiteral("Provincia"), QStringLiteral("Provincia")},
      {QStringLiteral("Pais"), QStringLiteral("País")},
      {QStringLiteral("PaisCodigo"), QStringLiteral("Código de país")},
      {QStringLiteral("Porcentaje"), QStringLiteral("Porcentaje")},
      {QStringLiteral("Participacion"), QStringLiteral("Participación")},
      {QStringLiteral("SumaParticipaciones"), QStringLiteral("Suma de participaciones")},
      {QStringLiteral("SumaParticipacionesEspeciales"), QStringLiteral("Suma de participaciones especiales")},
      {QStringLiteral("Importe"), QStringLiteral("Importe")},
      {QStringLiteral("Fisica"), QStringLiteral("Física o jurídica")},
      {QStringLiteral("Representante"), QStringLiteral("Representante")},
      {QStringLiteral("Domicilio"), QStringLiteral("Domicilio")},
      {QStringLiteral("Entidad"), QStringLiteral("Entidad")},
      {QStringLiteral("Descripcion"), QStringLiteral("Descripción")},
      {QStringLiteral("Valor"), QStringLiteral("Valor")},
      {QStringLiteral("Tipo"), QStringLiteral("Tipo")},
      {QStringLiteral("Nominal"), QStringLiteral("Valor nominal")},
      {QStringLiteral("Vinculacion"), QStringLiteral("Tipo de vinculación")},
      {QStringLiteral("Operacion"), QStringLiteral("Tipo de operación")},
      {QStringLiteral("Metodo"), QStringLiteral("Método de valoración")},
      {QStringLiteral("IP"), QStringLiteral("Ingreso o pago")}};
  // A base that is not in the table gives an empty string, which is how an unknown name stays off
  // the screen and the draft.
  return textos.value(base);
}
