/*
 * Answers HTTP on a loopback port with whatever corpo holds when a request ends, and logs the
 * request line in pedidos. The work runs in socket signals, so a test has to keep the event loop
 * turning while it waits for a reply.
 */
#pragma once
#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A postal-code service on this machine: the same canned answer to every
// request, each request's first line kept.
class ServidorCep : public QObject
{
public:
    ServidorCep()
    {
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_pedido += s->readAll();
                    // TCP may deliver a request in pieces; nothing is answered until the blank
                    // line that ends the headers has arrived.
                    if (!m_pedido.contains("\r\n\r\n"))
                        return;
                    pedidos << QString::fromLatin1(m_pedido.left(m_pedido.indexOf("\r\n")));
                    m_pedido.clear();
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                        + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo);
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // No port is named, so the system picks a free one, which url() reads back.
        if (!m_servidor.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on localhost");
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ws").arg(m_servidor.serverPort()); }
    // The service gone, as when the machine is offline.
    void parar() { m_servidor.close(); }
    QByteArray corpo;
    QStringList pedidos;

private:
    QTcpServer m_servidor;
    QByteArray m_pedido;
};
