#pragma once
// Text, number and file routines that the whole program uses.
// Positions in texts count from 1, list indexes from 0.

#include <QString>
#include <QStringList>
#include <QVariant>

// Texts and lists.
QString Izquierda(const QString& Texto, int Cantidad);
QString Subcadena(const QString& Texto, int Posicion, int Cantidad);
QString Espacios(int Cantidad);
QString ReemplazarTexto(const QString& Texto, const QString& Buscado, const QString& Reemplazo);
QString Elemento(const QString& Texto, QChar Separador, int Indice);
int NumeroElementos(const QString& Texto, QChar Separador, bool ContarFinal = false);
// Cuts the text at every separator; with a quote character (not null) the
// quotes are removed and the separators between them do not cut.
QStringList DividirCadena(const QString& Texto, QChar Separador, QChar Comillas = QChar());
QString PrefijarCamposFiltro(const QString& Condicion, const QString& Prefijo);
QString NombreMes(int Mes, bool Mayusculas);

// Numbers.
QString EnteroATexto(qint64 Valor, int Ancho);
qint64 TextoAEntero(const QString& Texto);
double TextoAReal(const QString& Texto);
// A decimal value from the web services, read with "." as the decimal point.
double DecimalXSAReal(const QString& Texto);

// Files. Result 0 done, 1 no origin folder, 2 no destination folder,
// 3 no origin file, 4 the copy failed.
int CopiarFichero(const QString& Origen, const QString& Nombre, const QString& Destino,
                  bool Copiar, const QString& NuevoNombre);
